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
!define PUBLISHER "Quorvan developers"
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
; The GPL asks for no agreement to use the program: the page shows it to read, with Next.
!define MUI_LICENSEPAGE_TEXT_TOP "Quorvan is free software under the GNU General Public License, version 3 or later."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "You need not accept this licence to use Quorvan: it grants you the right to copy, change and share the program on its terms. Click Next to continue."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
; The setup runs elevated, and a program it started would too (and Windows then keeps files
; dropped from Explorer away from it): Explorer starts it instead, as the signed-in user.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Run Quorvan"
!define MUI_FINISHPAGE_RUN_FUNCTION RunAsUser
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_HEADER_TEXT "Licence"
!define MUI_PAGE_HEADER_SUBTEXT "The terms under which Quorvan ${VERSION} is free software."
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

Function RunAsUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\quorvan.exe"'
FunctionEnd

; The shortcut $0 to quorvan.exe, started in the user's documents folder (whoever starts it:
; Explorer expands the variable), through the shell's IShellLinkW and IPersistFile, since
; CreateShortcut would take the folder last written to as the working folder.
Function DocumentsShortcut
  System::Call "ole32::CoCreateInstance(g '{00021401-0000-0000-C000-000000000046}', p 0, i 1, \
                g '{000214F9-0000-0000-C000-000000000046}', *p .r1) i .r2"
  IntCmp $2 0 0 failed failed
  System::Call "$1->20(w '$INSTDIR\quorvan.exe')"          ; SetPath
  System::Call "$1->9(w '%USERPROFILE%\Documents')"        ; SetWorkingDirectory
  System::Call "$1->7(w 'Edit YEP voice files')"            ; SetDescription
  System::Call "$1->17(w '$INSTDIR\quorvan.exe', i 0)"     ; SetIconLocation
  System::Call "$1->0(g '{0000010b-0000-0000-C000-000000000046}', *p .r3) i .r2"  ; IPersistFile
  IntCmp $2 0 0 release release
  System::Call "$3->6(w r0, i 1) i .r2"                     ; Save
  System::Call "$3->2()"
  release:
  System::Call "$1->2()"
  IntCmp $2 0 done
  failed:
  ; Without the shell's objects, a plain shortcut, started in the documents folder of the setup's user.
  SetShellVarContext current
  SetOutPath "$DOCUMENTS"
  SetShellVarContext all
  CreateShortcut "$0" "$INSTDIR\quorvan.exe"
  done:
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Quorvan"
  SetShellVarContext all
  ; An installed version (older, or this one again) is removed first by its own uninstaller,
  ; so that no file of it that this version no longer has stays behind.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  StrCmp $0 "" fresh
  IfFileExists "$0\uninstall.exe" 0 fresh
    ExecWait '"$0\uninstall.exe" /S _?=$0'
    Delete "$0\uninstall.exe"
    RMDir "$0"
  fresh:
  !include "${LISTS}\files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; One Start menu entry, no folder: the program is one window; the uninstaller is in Apps & features.
  StrCpy $0 "$SMPROGRAMS\${APP}.lnk"
  Call DocumentsShortcut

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
