<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Sistemin dili</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Cancelled.</source>
        <translation>İptal edildi.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>Kaynak dosya: %1</translation>
    </message>
    <message>
        <source>Target file: %1</source>
        <translation>Hedef dosya: %1</translation>
    </message>
    <message>
        <source>Voice %1: %2</source>
        <translation>Ses %1: %2</translation>
    </message>
    <message>
        <source>Voice %1 (%2): %3</source>
        <translation>Ses %1 (%2): %3</translation>
    </message>
    <message>
        <source>Bad file
%1</source>
        <translation>Geçersiz dosya
%1</translation>
    </message>
    <message>
        <source>The file&apos;s structure is damaged: %1</source>
        <translation>Dosyanın yapısı bozuk: %1</translation>
    </message>
    <message>
        <source>The file cannot be read.
%1.</source>
        <translation>Dosya okunamıyor.
%1.</translation>
    </message>
    <message>
        <source>The file cannot be read.
Too large for a YEP file: %1 bytes.</source>
        <translation>Dosya okunamıyor.
Bir YEP dosyası için çok büyük: %1 bayt.</translation>
    </message>
    <message>
        <source>Not enough memory to open %1 (needs about %2 MB).</source>
        <translation>%1 dosyasını açmak için yeterli bellek yok (yaklaşık %2 MB gerekiyor).</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.
The file on disk is unchanged.</source>
        <translation>Dosya kaydedilemedi: %1.
Diskteki dosya değişmedi.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.
No file was written.</source>
        <translation>Dosya kaydedilemedi: %1.
Hiçbir dosya yazılmadı.</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>Bir klasör değil</translation>
    </message>
    <message>
        <source>Its folder does not exist</source>
        <translation>Klasörü yok</translation>
    </message>
    <message>
        <source>No new file can be made in its folder: %1</source>
        <translation>Klasöründe yeni dosya oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>No permission to write in %1.</source>
        <translation>%1 içine yazma izni yok.</translation>
    </message>
    <message>
        <source>It is a link that leads to itself</source>
        <translation>Kendisine yönlenen bir bağlantı</translation>
    </message>
    <message>
        <source>Remove the write protection please.</source>
        <translation>Lütfen yazma korumasını kaldırın.</translation>
    </message>
    <message>
        <source>The file changed on disk since it was read; nothing was written.</source>
        <translation>Dosya okunduktan sonra diskte değişti; hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>There is no voice %1 in this file.</source>
        <translation>Bu dosyada %1 numaralı ses yok.</translation>
    </message>
    <message>
        <source>There is no voice %1 to delete.</source>
        <translation>Silinecek %1 numaralı ses yok.</translation>
    </message>
    <message>
        <source>There is no voice %1 to copy.</source>
        <translation>Kopyalanacak %1 numaralı ses yok.</translation>
    </message>
    <message>
        <source>Voice %1 is named twice.</source>
        <translation>%1 numaralı ses iki kez belirtildi.</translation>
    </message>
    <message>
        <source>The target file already holds 1000 voices.</source>
        <translation>Hedef dosyada zaten 1000 ses var.</translation>
    </message>
    <message>
        <source>The target file already holds 999 parameter entries.</source>
        <translation>Hedef dosyada zaten 999 parametre girdisi var.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: every program number from 0 to 255 is taken for its bank in the target file.</source>
        <translation>Ses kopyalanamıyor: hedef dosyada bankası için 0 ile 255 arasındaki tüm program numaraları dolu.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: no parameter entry of the source file has its codes.</source>
        <translation>Ses kopyalanamıyor: kaynak dosyanın hiçbir parametre girdisi onun kodlarına sahip değil.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would grow past 4 GiB.</source>
        <translation>Ses kopyalanamıyor: hedef dosya 4 GiB sınırını aşardı.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would hold more than 32768 waves.</source>
        <translation>Ses kopyalanamıyor: hedef dosyada 32768&apos;den fazla dalga olurdu.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would need a sample header index above 65535.</source>
        <translation>Ses kopyalanamıyor: hedef dosya 65535&apos;in üzerinde bir örnek başlığı dizinine ihtiyaç duyardı.</translation>
    </message>
    <message>
        <source>The voice&apos;s parameter entry is damaged: an item does not name a wave of the source file.</source>
        <translation>Sesin parametre girdisi bozuk: bir öğe kaynak dosyanın hiçbir dalgasını göstermiyor.</translation>
    </message>
    <message>
        <source>A voice name cannot hold control characters such as a tab, a line end or an escape.</source>
        <translation>Bir ses adı sekme, satır sonu veya escape gibi denetim karakterleri içeremez.</translation>
    </message>
    <message>
        <source>The voices to move must be listed in rising order.</source>
        <translation>Taşınacak sesler artan sırayla belirtilmelidir.</translation>
    </message>
    <message>
        <source>There is no place %1 to move to.</source>
        <translation>Taşınacak %1 numaralı konum yok.</translation>
    </message>
    <message>
        <source>MSB must be in range 0 to 127</source>
        <translation>MSB 0 ile 127 arasında olmalıdır</translation>
    </message>
    <message>
        <source>LSB must be in range 0 to 127</source>
        <translation>LSB 0 ile 127 arasında olmalıdır</translation>
    </message>
    <message>
        <source>PC must be in range 1 to 128</source>
        <translation>PC 1 ile 128 arasında olmalıdır</translation>
    </message>
    <message>
        <source>Already Used.</source>
        <translation>Zaten kullanılıyor.</translation>
    </message>
    <message>
        <source>The file already holds 999 parameter entries, the most it can hold. This voice shares its entry with another voice and would need one of its own, so its codes cannot be changed.</source>
        <translation>Dosyada zaten 999 parametre girdisi var; bu, alabileceği en fazla sayıdır. Bu ses girdisini başka bir sesle paylaşıyor ve kendine ait bir girdiye ihtiyaç duyardı; bu yüzden kodları değiştirilemez.</translation>
    </message>
    <message>
        <source>Nothing to convert.</source>
        <translation>Dönüştürülecek bir şey yok.</translation>
    </message>
    <message>
        <source>Nothing to save.</source>
        <translation>Kaydedilecek bir şey yok.</translation>
    </message>
    <message>
        <source>File is too big.</source>
        <translation>Dosya çok büyük.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2
Nothing was copied.</source>
        <translation>%1 dosyası okunamıyor: %2
Hiçbir şey kopyalanmadı.</translation>
    </message>
    <message>
        <source>The file %1 is no longer a voice file: %2
Nothing was copied.</source>
        <translation>%1 dosyası artık bir ses dosyası değil: %2
Hiçbir şey kopyalanmadı.</translation>
    </message>
    <message>
        <source>The file %1 changed since the library read it: voice %2 is no longer &quot;%3&quot; (%4).
The library now shows the file as it is; nothing was copied.</source>
        <translation>%1 dosyası kitaplık onu okuduktan sonra değişti: %2 numaralı ses artık &quot;%3&quot; (%4) değil.
Kitaplık şimdi dosyayı olduğu gibi gösteriyor; hiçbir şey kopyalanmadı.</translation>
    </message>
    <message>
        <source>The file was saved, but it belongs to %1 now: only its owner or an administrator can keep a file&apos;s owner.</source>
        <translation>Dosya kaydedildi, ancak artık %1 kullanıcısına ait: bir dosyanın sahibini yalnızca sahibi veya bir yönetici koruyabilir.</translation>
    </message>
    <message>
        <source>a tag cannot be empty</source>
        <translation>bir etiket boş olamaz</translation>
    </message>
    <message>
        <source>a tag must be UTF-8 text</source>
        <translation>bir etiket UTF-8 metin olmalıdır</translation>
    </message>
    <message>
        <source>a tag has at most %1 characters</source>
        <translation>bir etiket en fazla %1 karakterdir</translation>
    </message>
    <message>
        <source>a tag cannot hold a control character</source>
        <translation>bir etiket denetim karakteri içeremez</translation>
    </message>
    <message>
        <source>a tag cannot hold a comma</source>
        <translation>bir etiket virgül içeremez</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
</context>
<context>
    <name>SizeTexts</name>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 / %2 bayt</translation>
    </message>
    <message>
        <source>The gauge shows the length in MB of 1,048,576 bytes, plus 0.05 MB.</source>
        <translation>Gösterge uzunluğu 1.048.576 baytlık MB cinsinden, 0,05 MB fazlasıyla gösterir.</translation>
    </message>
    <message>
        <source>Deleting this voice alone frees %1 bytes.</source>
        <translation>Yalnızca bu sesi silmek %1 bayt boşaltır.</translation>
    </message>
    <message>
        <source>Of them, %1 bytes are waves that no voice plays: the first delete that removes a parameter entry removes them, so they are counted in the figure of every voice whose delete removes its entry.</source>
        <translation>Bunların %1 baytı hiçbir sesin çalmadığı dalgalardır: bir parametre girdisini kaldıran ilk silme onları da kaldırır; bu yüzden silinmesi girdisini kaldıran her sesin sayısına dahildirler.</translation>
    </message>
    <message>
        <source>Copy adds ...</source>
        <translation>Kopyalama ekler ...</translation>
    </message>
    <message>
        <source>Copy is refused: %1</source>
        <translation>Kopyalama reddedildi: %1</translation>
    </message>
    <message>
        <source>Copy adds %1, left file then %2, too big to save.</source>
        <translation>Kopyalama %1 ekler, sol dosya o zaman %2 olur; kaydetmek için çok büyük.</translation>
    </message>
    <message>
        <source>Copy adds %1, right file then %2, too big to save.</source>
        <translation>Kopyalama %1 ekler, sağ dosya o zaman %2 olur; kaydetmek için çok büyük.</translation>
    </message>
    <message>
        <source>Copy adds %1, left file then %2.</source>
        <translation>Kopyalama %1 ekler, sol dosya o zaman %2 olur.</translation>
    </message>
    <message>
        <source>Copy adds %1, right file then %2.</source>
        <translation>Kopyalama %1 ekler, sağ dosya o zaman %2 olur.</translation>
    </message>
    <message>
        <source>No voice selected.</source>
        <translation>Seçili ses yok.</translation>
    </message>
    <message>
        <source>1 voice selected: Delete frees %1.</source>
        <translation>1 ses seçili: silmek %1 boşaltır.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln voices selected: Delete frees %1.</source>
        <translation>
            <numerusform>%Ln ses seçili: silmek %1 boşaltır.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unplayed waves: %1.</source>
        <translation>Çalınmayan dalgalar: %1.</translation>
    </message>
    <message>
        <source>Sizes count KB of 1,024 and MB of 1,048,576 bytes. The file&apos;s size after the copy is its exact length; its size gauge shows that length plus 0.05 MB.</source>
        <translation>Boyutlar 1.024 baytlık KB ve 1.048.576 baytlık MB ile sayılır. Dosyanın kopyalamadan sonraki boyutu tam uzunluğudur; boyut göstergesi bu uzunluğu 0,05 MB fazlasıyla gösterir.</translation>
    </message>
    <message>
        <source>Unplayed waves: waves that no voice plays. The first delete that removes a parameter entry removes them too.</source>
        <translation>Çalınmayan dalgalar: hiçbir sesin çalmadığı dalgalar. Bir parametre girdisini kaldıran ilk silme onları da kaldırır.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Yardım metni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Quorvan %1</source>
        <translation>Quorvan %1</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::LibraryFigures</name>
    <message>
        <source>No voice selected.</source>
        <translation>Seçili ses yok.</translation>
    </message>
    <message>
        <source>1 voice selected:</source>
        <translation>1 ses seçili:</translation>
    </message>
    <message numerus="yes">
        <source>%n voices selected:</source>
        <translation>
            <numerusform>%n ses seçili:</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy figures are worked out for up to %1 of files at once.</source>
        <translation>Kopyalama sayıları bir seferde en fazla %1 dosya için hesaplanır.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::LibraryModel</name>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>1 other voice sounds the same</source>
        <translation>1 ses daha aynı tınıda</translation>
    </message>
    <message numerus="yes">
        <source>%Ln other voices sound the same</source>
        <translation>
            <numerusform>%Ln ses daha aynı tınıda</numerusform>
        </translation>
    </message>
    <message>
        <source>Voice name</source>
        <translation>Ses adı</translation>
    </message>
    <message>
        <source>MSB-LSB-PC</source>
        <translation>MSB-LSB-PC</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>Boşalan</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Same sound</source>
        <translation>Aynı tını</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::LibraryWindow</name>
    <message>
        <source>Add to Favourites</source>
        <translation>Favorilere ekle</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Favorilerden çıkar</translation>
    </message>
    <message>
        <source>Tags...</source>
        <translation>Etiketler...</translation>
    </message>
    <message>
        <source>The tags were not changed: %1</source>
        <translation>Etiketler değiştirilmedi: %1</translation>
    </message>
    <message>
        <source>Voice Library</source>
        <translation>Ses Kitaplığı</translation>
    </message>
    <message>
        <source>A folder: type its path and press Enter, or choose it</source>
        <translation>Bir klasör: yolunu yazıp Enter&apos;a basın ya da seçin</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Klasör...</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Yeniden Tara</translation>
    </message>
    <message>
        <source>Voice name, file name, or codes such as 063-000-001</source>
        <translation>Ses adı, dosya adı ya da 063-000-001 gibi kodlar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Show why</source>
        <translation>Nedenini göster</translation>
    </message>
    <message>
        <source>Copy to Left Pane</source>
        <translation>Sol Bölmeye Kopyala</translation>
    </message>
    <message>
        <source>Copy to Right Pane</source>
        <translation>Sağ Bölmeye Kopyala</translation>
    </message>
    <message>
        <source>One of each sound</source>
        <translation>Her tınıdan bir tane</translation>
    </message>
    <message>
        <source>Hide the voices that sound like a voice listed before them</source>
        <translation>Daha önce listelenen bir sesle aynı tınıdaki sesleri gizle</translation>
    </message>
    <message>
        <source>Library voices</source>
        <translation>Kitaplık sesleri</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>Tarama ilerlemesi</translation>
    </message>
    <message>
        <source>Voices listed</source>
        <translation>Listelenen sesler</translation>
    </message>
    <message>
        <source>Copy figures</source>
        <translation>Kopyalama bilgileri</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Klasör:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Ara:</translation>
    </message>
    <message>
        <source>%1 (scan cancelled)</source>
        <translation>%1 (tarama iptal edildi)</translation>
    </message>
    <message>
        <source>Sounds: %v of %m files</source>
        <translation>Tınılar: %v / %m dosya</translation>
    </message>
    <message>
        <source>The folder %1 %2.</source>
        <translation>%1 klasörü: %2.</translation>
    </message>
    <message>
        <source>Show the same sound</source>
        <translation>Aynı tınıyı göster</translation>
    </message>
    <message>
        <source>Show every voice</source>
        <translation>Tüm sesleri göster</translation>
    </message>
    <message>
        <source>1 voice</source>
        <translation>1 ses</translation>
    </message>
    <message numerus="yes">
        <source>%Ln voices</source>
        <translation>
            <numerusform>%Ln ses</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in 1 file</source>
        <translation>1 dosyada %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %Ln files</source>
        <translation>
            <numerusform>%Ln dosyada %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln shown</source>
        <translation>
            <numerusform>%1, %Ln gösteriliyor</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 dosya</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln dosya</numerusform>
        </translation>
    </message>
    <message>
        <source>1 folder</source>
        <translation>1 klasör</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders</source>
        <translation>
            <numerusform>%Ln klasör</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>Okunamayan: %1</translation>
    </message>
    <message>
        <source>Nothing to copy.</source>
        <translation>Kopyalanacak bir şey yok.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::PaneView</name>
    <message>
        <source>Open YEP file</source>
        <translation>YEP dosyası aç</translation>
    </message>
    <message>
        <source>Save YEP file</source>
        <translation>YEP dosyasını kaydet</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dosya adı:</translation>
    </message>
    <message>
        <source>Keyboard type:</source>
        <translation>Klavye türü:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>Keyboard type</source>
        <translation>Klavye türü</translation>
    </message>
    <message>
        <source>Left voices</source>
        <translation>Sol bölmenin sesleri</translation>
    </message>
    <message>
        <source>Right voices</source>
        <translation>Sağ bölmenin sesleri</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dosya boyutu</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::QtDialogs</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>“%1” içindeki değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.<byte value="xd"/>
Do you want to save them?</source>
        <translation>“%1” içindeki değişiklikler kaydedilmedi.<byte value="xd"/>
Kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Kaydetme</translation>
    </message>
    <message>
        <source>YEP voice files (*.yep)</source>
        <translation>YEP ses dosyaları (*.yep)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tüm dosyalar (*.*)</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::Quorvan</name>
    <message>
        <source>A file with this name already exists.<byte value="xd"/>
Do you want to overwrite it?</source>
        <translation>Bu adda bir dosya zaten var.<byte value="xd"/>
Üzerine yazmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Nothing to export.</source>
        <translation>Dışa aktarılacak bir şey yok.</translation>
    </message>
    <message>
        <source>Export Selected Voices</source>
        <translation>Seçili Sesleri Dışa Aktar</translation>
    </message>
    <message numerus="yes">
        <source>%n voice(s) exported to %1</source>
        <translation>
            <numerusform>%n ses %1 dosyasına aktarıldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Voice List</source>
        <translation>Ses Listesini Dışa Aktar</translation>
    </message>
    <message>
        <source>Voice list exported to %1</source>
        <translation>Ses listesi %1 dosyasına aktarıldı</translation>
    </message>
    <message>
        <source>Help [F1]</source>
        <translation>Yardım [F1]</translation>
    </message>
    <message>
        <source>Rename [F2]</source>
        <translation>Yeniden Adlandır [F2]</translation>
    </message>
    <message>
        <source>Voice List [F3]</source>
        <translation>Ses Listesi [F3]</translation>
    </message>
    <message>
        <source>Voice Set [F4]</source>
        <translation>Voice Set [F4]</translation>
    </message>
    <message>
        <source>Copy [F5]</source>
        <translation>Kopyala [F5]</translation>
    </message>
    <message>
        <source>MSB LSB PC</source>
        <translation>MSB LSB PC</translation>
    </message>
    <message>
        <source>Delete [Del]</source>
        <translation>Sil [Del]</translation>
    </message>
    <message>
        <source>Library [F6]</source>
        <translation>Kitaplık [F6]</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Not enough memory for that; both panes are as they were.</source>
        <translation>Bunun için yeterli bellek yok; iki bölme de olduğu gibi kaldı.</translation>
    </message>
    <message>
        <source>That failed: %1</source>
        <translation>Başarısız oldu: %1</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Geri alınıyor...</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Yineleniyor...</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>right</source>
        <translation>sağ</translation>
    </message>
    <message>
        <source>the %1 file</source>
        <translation>%1 dosya</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.<byte value="xd"/>
Do you want to discard them?</source>
        <translation>“%1” içindeki değişiklikler kaydedilmedi.<byte value="xd"/>
Bunlardan vazgeçmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Nothing to rename.</source>
        <translation>Yeniden adlandırılacak bir şey yok.</translation>
    </message>
    <message>
        <source>Enter new voice name:</source>
        <translation>Yeni ses adı:</translation>
    </message>
    <message>
        <source>Nothing to copy.</source>
        <translation>Kopyalanacak bir şey yok.</translation>
    </message>
    <message>
        <source>Copying voices...</source>
        <translation>Sesler kopyalanıyor...</translation>
    </message>
    <message>
        <source>Nothing to delete.</source>
        <translation>Silinecek bir şey yok.</translation>
    </message>
    <message>
        <source>Deleting voices...</source>
        <translation>Sesler siliniyor...</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>%1 dosyası yok.</translation>
    </message>
    <message>
        <source>it is not a YEP file of the PSR-S650 or the PSR-A2000, or it is damaged</source>
        <translation>PSR-S650 ya da PSR-A2000 için bir YEP dosyası değil ya da bozuk</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 açılamıyor: %2.</translation>
    </message>
    <message>
        <source>File is too big.
It is %1; the %2 takes at most %3: delete voices that free %4.</source>
        <translation>Dosya çok büyük.
Boyutu %1; %2 en fazla %3 alır: %4 boşaltacak sesleri silin.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Nothing to edit.</source>
        <translation>Düzenlenecek bir şey yok.</translation>
    </message>
    <message>
        <source>This file has no voices.</source>
        <translation>Bu dosyada ses yok.</translation>
    </message>
    <message>
        <source>The other file has every sound of this file.</source>
        <translation>Öbür dosyada bu dosyanın her tınısı var.</translation>
    </message>
    <message>
        <source>No voice of this file sounds like an earlier one.</source>
        <translation>Bu dosyanın hiçbir sesi önceki bir sesle aynı tınıda değil.</translation>
    </message>
    <message>
        <source>Open Left...</source>
        <translation>Sola Aç...</translation>
    </message>
    <message>
        <source>Open a YEP file in the left pane</source>
        <translation>Sol bölmede bir YEP dosyası aç</translation>
    </message>
    <message>
        <source>Open Right...</source>
        <translation>Sağa Aç...</translation>
    </message>
    <message>
        <source>Open a YEP file in the right pane</source>
        <translation>Sağ bölmede bir YEP dosyası aç</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Son Açılanlar</translation>
    </message>
    <message>
        <source>Save the active pane to its file</source>
        <translation>Etkin bölmeyi kendi dosyasına kaydet</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Farklı Kaydet...</translation>
    </message>
    <message>
        <source>Save the active pane under a name you choose</source>
        <translation>Etkin bölmeyi seçtiğiniz bir adla kaydet</translation>
    </message>
    <message>
        <source>Export Selected Voices...</source>
        <translation>Seçili Sesleri Dışa Aktar...</translation>
    </message>
    <message>
        <source>Save the selected voices, in list order, as a new file of the pane&apos;s model</source>
        <translation>Seçili sesleri liste sırasıyla, bölmenin modelinde yeni bir dosya olarak kaydet</translation>
    </message>
    <message>
        <source>Export Voice List...</source>
        <translation>Ses Listesini Dışa Aktar...</translation>
    </message>
    <message>
        <source>Write the active pane&apos;s voices as CSV for a spreadsheet, or as an HTML page to print</source>
        <translation>Etkin bölmenin seslerini bir hesap tablosu için CSV ya da yazdırmak için HTML sayfası olarak yaz</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Pencereyi kapat</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Undo the last edit of either pane</source>
        <translation>Bölmelerden birindeki son düzenlemeyi geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Redo the edit last undone</source>
        <translation>Son geri alınan düzenlemeyi yinele</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Select every voice of the active pane</source>
        <translation>Etkin bölmenin tüm seslerini seç</translation>
    </message>
    <message>
        <source>Select Repeats</source>
        <translation>Tekrarları Seç</translation>
    </message>
    <message>
        <source>Select the voices that sound like an earlier voice of the file</source>
        <translation>Dosyanın önceki bir sesiyle aynı tınıdaki sesleri seç</translation>
    </message>
    <message>
        <source>Select Missing</source>
        <translation>Eksikleri Seç</translation>
    </message>
    <message>
        <source>Select the voices whose sound the other pane lacks</source>
        <translation>Tınısı öbür bölmede olmayan sesleri seç</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete the selected voices</source>
        <translation>Seçili sesleri sil</translation>
    </message>
    <message>
        <source>Copy to Other Pane</source>
        <translation>Öbür Bölmeye Kopyala</translation>
    </message>
    <message>
        <source>Copy the selected voices into the other pane</source>
        <translation>Seçili sesleri öbür bölmeye kopyala</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Rename the selected voice</source>
        <translation>Seçili sesi yeniden adlandır</translation>
    </message>
    <message>
        <source>Voice Codes</source>
        <translation>Ses Kodları</translation>
    </message>
    <message>
        <source>Edit the bank select MSB, LSB and program change of the selected voice</source>
        <translation>Seçili sesin bank MSB, LSB ve program değişikliğini düzenle</translation>
    </message>
    <message>
        <source>Voice Set</source>
        <translation>Voice Set</translation>
    </message>
    <message>
        <source>Edit the parameters of the selected voice</source>
        <translation>Seçili sesin parametrelerini düzenle</translation>
    </message>
    <message>
        <source>Voice List</source>
        <translation>Ses Listesi</translation>
    </message>
    <message>
        <source>Show the active pane&apos;s voices as text</source>
        <translation>Etkin bölmenin seslerini metin olarak göster</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Show how the editor works</source>
        <translation>Düzenleyicinin nasıl çalıştığını göster</translation>
    </message>
    <message>
        <source>About Quorvan</source>
        <translation>Quorvan Hakkında</translation>
    </message>
    <message>
        <source>Show the version and the licence</source>
        <translation>Sürümü ve lisansı göster</translation>
    </message>
    <message>
        <source>Voice Library</source>
        <translation>Ses Kitaplığı</translation>
    </message>
    <message>
        <source>Find voices in every YEP file of a folder</source>
        <translation>Bir klasördeki tüm YEP dosyalarında ses bul</translation>
    </message>
    <message>
        <source>Save this pane under a name you choose (%1 for the active pane)</source>
        <translation>Bu bölmeyi seçtiğiniz bir adla kaydet (etkin bölme için %1)</translation>
    </message>
    <message>
        <source>Convert the file to the other keyboard type</source>
        <translation>Dosyayı öbür klavye türüne dönüştür</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <translation>&amp;Ses</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>The new language shows when Quorvan starts again.</source>
        <translation>Yeni dil, Quorvan yeniden başlatıldığında görünür.</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Kitaplık</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Son açılan dosya yok</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Quorvan %1

An editor of YEP voice files for the PSR-S650 and PSR-A2000 keyboards.

Licence: the GNU General Public License, version 3 or (at your option) any later version. The program comes with no warranty.</source>
        <translation>Quorvan %1

PSR-S650 ve PSR-A2000 klavyelerinin YEP ses dosyaları için bir düzenleyici.

Lisans: GNU Genel Kamu Lisansı, sürüm 3 ya da (seçiminize göre) sonraki herhangi bir sürüm. Program hiçbir garanti olmadan gelir.</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>Favorilerden çıkar</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>Favorilere ekle</translation>
    </message>
    <message>
        <source>Tags...</source>
        <translation>Etiketler...</translation>
    </message>
    <message>
        <source>The tags were not changed: %1</source>
        <translation>Etiketler değiştirilmedi: %1</translation>
    </message>
    <message>
        <source>The tags were not changed: no selected voice has a sound to mark (a parameter entry).</source>
        <translation>Etiketler değiştirilmedi: seçili seslerin hiçbirinde işaretlenecek bir tını (parametre girdisi) yok.</translation>
    </message>
    <message>
        <source>The file %1 is a link that leads to itself.</source>
        <translation>%1 dosyası kendisine yönlenen bir bağlantı.</translation>
    </message>
    <message>
        <source>it is a link that leads to itself</source>
        <translation>kendisine yönlenen bir bağlantı</translation>
    </message>
    <message>
        <source>%1 was not saved.</source>
        <translation>%1 kaydedilmedi.</translation>
    </message>
    <message>
        <source>The voice list cannot be made: %1.</source>
        <translation>Ses listesi oluşturulamıyor: %1.</translation>
    </message>
    <message>
        <source>Too large for a YEP file: %1 bytes.</source>
        <translation>Bir YEP dosyası için çok büyük: %1 bayt.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::RenameDialog</name>
    <message>
        <source>Voice name</source>
        <translation>Ses adı</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>1 of %1 characters left</source>
        <translation>%1 karakterden 1 tane kaldı</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 characters left</source>
        <translation>
            <numerusform>%1 karakterden %n tane kaldı</numerusform>
        </translation>
    </message>
    <message>
        <source>1 character too many</source>
        <translation>1 karakter fazla</translation>
    </message>
    <message numerus="yes">
        <source>%n characters too many</source>
        <translation>
            <numerusform>%n karakter fazla</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (U+%2) cannot be in a voice name: a name holds the characters of Latin-1 only (letters such as é, ö and ß, digits, and signs such as &amp; and !).</source>
        <translation>“%1” (U+%2) bir ses adında bulunamaz: bir ad yalnızca Latin-1 karakterleri içerir (é, ö ve ß gibi harfler, rakamlar ve &amp; ile ! gibi işaretler).</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::SoundMarks</name>
    <message>
        <source>The other file has this sound as voice %1 %2</source>
        <translation>Öbür dosyada bu tını %1 %2 sesi olarak var</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>Etiketler: %1</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::TagsDialog</name>
    <message>
        <source>&amp;Tags, separated by commas:</source>
        <translation>&amp;Etiketler, virgülle ayrılmış:</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::VoiceCodesDialog</name>
    <message>
        <source>MSB LSB PC</source>
        <translation>MSB LSB PC</translation>
    </message>
    <message>
        <source>Bank MSB</source>
        <translation>Bank MSB</translation>
    </message>
    <message>
        <source>Bank LSB</source>
        <translation>Bank LSB</translation>
    </message>
    <message>
        <source>Program Change No.</source>
        <translation>Program Değişikliği No.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::VoiceListDialog</name>
    <message>
        <source>Voice List</source>
        <translation>Ses Listesi</translation>
    </message>
    <message>
        <source>Voice list</source>
        <translation>Ses listesi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::VoiceSetDialog</name>
    <message>
        <source>DSP Type</source>
        <translation>DSP Türü</translation>
    </message>
    <message>
        <source>DSP SW</source>
        <translation>DSP SW</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Joy Stick Assign ( Up )</source>
        <translation>Joystick Ataması ( Yukarı )</translation>
    </message>
    <message>
        <source>Joy Stick Assign ( Down )</source>
        <translation>Joystick Ataması ( Aşağı )</translation>
    </message>
    <message>
        <source>Mono / Poly</source>
        <translation>Mono / Poly</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Poly</source>
        <translation>Poly</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Main Volume</source>
        <translation>Ana Ses Düzeyi</translation>
    </message>
    <message>
        <source>Reverb Depth</source>
        <translation>Reverb Derinliği</translation>
    </message>
    <message>
        <source>Chorus Depth</source>
        <translation>Chorus Derinliği</translation>
    </message>
    <message>
        <source>DSP Depth</source>
        <translation>DSP Derinliği</translation>
    </message>
    <message>
        <source>Low Pass Filter</source>
        <translation>Alçak Geçiren Filtre</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Genlik</translation>
    </message>
    <message>
        <source>LFO PMOD Depth</source>
        <translation>LFO PMOD Derinliği</translation>
    </message>
    <message>
        <source>LFO FMOD Depth</source>
        <translation>LFO FMOD Derinliği</translation>
    </message>
    <message>
        <source>LFO AMOD Depth</source>
        <translation>LFO AMOD Derinliği</translation>
    </message>
    <message>
        <source>Vibrato Depth</source>
        <translation>Vibrato Derinliği</translation>
    </message>
    <message>
        <source>Vibrato Speed</source>
        <translation>Vibrato Hızı</translation>
    </message>
    <message>
        <source>Vibrato Delay</source>
        <translation>Vibrato Gecikmesi</translation>
    </message>
</context>
</TS>
