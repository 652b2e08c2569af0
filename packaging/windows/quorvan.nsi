; The setup program of Quorvan for 64-bit Windows, made by ./dev package-windows:
;   makensis -DVERSION=X.Y.Z -DSTAGE=DIR -DLISTS=DIR -DICON=FILE.ico -DOUTFILE=SETUP.exe quorvan.nsi
; STAGE is the installation as `cmake --install` makes it; LISTS holds files.nsh and
; unfiles.nsh, the commands that install and remove exactly STAGE's files. /S installs and
; uninstalls without a window.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include FileFunc.nsh

!define APP "Quorvan"
!define PUBLISHER "Seed 4042e10a maintainers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvan"
!define PROG_ID "Quorvan.yep"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP}"
BrandingText "${APP} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "2026 ${PUBLISHER}; GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_LICENSEPAGE_TEXT_TOP "Quorvan is free software under the GNU General Public License, version 3 or later."
!define MUI_FINISHPAGE_RUN "$INSTDIR\quorvan.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Quorvan"
  SetShellVarContext all
  !include "${LISTS}\files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\quorvan.exe"

  ; .yep files: Quorvan in "Open with" with its icon, and their program where none is set.
  WriteRegStr HKLM "Software\Classes\${PROG_ID}" "" "YEP voice file"
  WriteRegStr HKLM "Software\Classes\${PROG_ID}\DefaultIcon" "" "$INSTDIR\quorvan.exe,0"
  WriteRegStr HKLM "Software\Classes\${PROG_ID}\shell\open\command" "" '"$INSTDIR\quorvan.exe" "%1"'
  WriteRegStr HKLM "Software\Classes\.yep\OpenWithProgids" "${PROG_ID}" ""
  ReadRegStr $0 HKLM "Software\Classes\.yep" ""
  StrCmp $0 "" 0 +2
    WriteRegStr HKLM "Software\Classes\.yep" "" "${PROG_ID}"
  WriteRegStr HKLM "Software\Classes\Applications\quorvan.exe" "FriendlyAppName" "${APP}"
  WriteRegStr HKLM "Software\Classes\Applications\quorvan.exe\SupportedTypes" ".yep" ""
  WriteRegStr HKLM "Software\Classes\Applications\quorvan.exe\shell\open\command" "" '"$INSTDIR\quorvan.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ; Apps & features.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quorvan.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Removes what the setup program made and nothing else: its files one by one, its folders
; when they are then empty, its registry keys and values.
Section "Uninstall"
  SetShellVarContext all
  !include "${LISTS}\unfiles.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${APP}.lnk"

  ReadRegStr $0 HKLM "Software\Classes\.yep" ""
  StrCmp $0 "${PROG_ID}" 0 +2
    DeleteRegValue HKLM "Software\Classes\.yep" ""
  DeleteRegValue HKLM "Software\Classes\.yep\OpenWithProgids" "${PROG_ID}"
  DeleteRegKey /ifempty HKLM "Software\Classes\.yep\OpenWithProgids"
  DeleteRegKey /ifempty HKLM "Software\Classes\.yep"
  DeleteRegKey HKLM "Software\Classes\${PROG_ID}"
  DeleteRegKey HKLM "Software\Classes\Applications\quorvan.exe"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
