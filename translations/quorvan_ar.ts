<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>ال&amp;لغة</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>لغة النظام</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Cancelled.</source>
        <translation>أُلغي.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>الملف المصدر: %1</translation>
    </message>
    <message>
        <source>Target file: %1</source>
        <translation>الملف الهدف: %1</translation>
    </message>
    <message>
        <source>Voice %1: %2</source>
        <translation>الصوت %1: %2</translation>
    </message>
    <message>
        <source>Voice %1 (%2): %3</source>
        <translation>الصوت %1 (%2): %3</translation>
    </message>
    <message>
        <source>Bad file
%1</source>
        <translation>ملف غير صالح
%1</translation>
    </message>
    <message>
        <source>The file&apos;s structure is damaged: %1</source>
        <translation>بنية الملف تالفة: %1</translation>
    </message>
    <message>
        <source>The file cannot be read.
%1.</source>
        <translation>تتعذر قراءة الملف.
%1.</translation>
    </message>
    <message>
        <source>The file cannot be read.
Too large for a YEP file: %1 bytes.</source>
        <translation>تتعذر قراءة الملف.
أكبر من أن يكون ملف YEP: %1 بايت.</translation>
    </message>
    <message>
        <source>Not enough memory to open %1 (needs about %2 MB).</source>
        <translation>لا توجد ذاكرة كافية لفتح %1 (يحتاج إلى نحو %2 ميغابايت).</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.
The file on disk is unchanged.</source>
        <translation>تعذر حفظ الملف: %1.
الملف على القرص لم يتغير.</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.
No file was written.</source>
        <translation>تعذر حفظ الملف: %1.
لم يُكتب أي ملف.</translation>
    </message>
    <message>
        <source>Not a folder</source>
        <translation>ليس مجلدًا</translation>
    </message>
    <message>
        <source>Its folder does not exist</source>
        <translation>مجلده غير موجود</translation>
    </message>
    <message>
        <source>No new file can be made in its folder: %1</source>
        <translation>لا يمكن إنشاء ملف جديد في مجلده: %1</translation>
    </message>
    <message>
        <source>No permission to write in %1.</source>
        <translation>لا يوجد إذن بالكتابة في %1.</translation>
    </message>
    <message>
        <source>It is a link that leads to itself</source>
        <translation>إنه رابط يشير إلى نفسه</translation>
    </message>
    <message>
        <source>Remove the write protection please.</source>
        <translation>أزل الحماية من الكتابة من فضلك.</translation>
    </message>
    <message>
        <source>The file changed on disk since it was read; nothing was written.</source>
        <translation>تغير الملف على القرص منذ قراءته؛ لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>There is no voice %1 in this file.</source>
        <translation>لا يوجد في هذا الملف الصوت %1.</translation>
    </message>
    <message>
        <source>There is no voice %1 to delete.</source>
        <translation>لا يوجد صوت %1 لحذفه.</translation>
    </message>
    <message>
        <source>There is no voice %1 to copy.</source>
        <translation>لا يوجد صوت %1 لنسخه.</translation>
    </message>
    <message>
        <source>Voice %1 is named twice.</source>
        <translation>الصوت %1 مذكور مرتين.</translation>
    </message>
    <message>
        <source>The target file already holds 1000 voices.</source>
        <translation>الملف الهدف يحوي 1000 صوت بالفعل.</translation>
    </message>
    <message>
        <source>The target file already holds 999 parameter entries.</source>
        <translation>الملف الهدف يحوي 999 إدخال معلمات بالفعل.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: every program number from 0 to 255 is taken for its bank in the target file.</source>
        <translation>لا يمكن نسخ الصوت: كل أرقام البرامج من 0 إلى 255 مشغولة لبنكه في الملف الهدف.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: no parameter entry of the source file has its codes.</source>
        <translation>لا يمكن نسخ الصوت: لا يوجد إدخال معلمات في الملف المصدر يحمل رموزه.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would grow past 4 GiB.</source>
        <translation>لا يمكن نسخ الصوت: سيتجاوز الملف الهدف 4 غيبيبايت.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would hold more than 32768 waves.</source>
        <translation>لا يمكن نسخ الصوت: سيحوي الملف الهدف أكثر من 32768 موجة.</translation>
    </message>
    <message>
        <source>The voice cannot be copied: the target file would need a sample header index above 65535.</source>
        <translation>لا يمكن نسخ الصوت: سيحتاج الملف الهدف إلى فهرس ترويسة عينة أكبر من 65535.</translation>
    </message>
    <message>
        <source>The voice&apos;s parameter entry is damaged: an item does not name a wave of the source file.</source>
        <translation>إدخال معلمات الصوت تالف: أحد عناصره لا يشير إلى أي موجة في الملف المصدر.</translation>
    </message>
    <message>
        <source>A voice name cannot hold control characters such as a tab, a line end or an escape.</source>
        <translation>لا يمكن أن يحوي اسم الصوت محارف تحكم مثل الجدولة أو نهاية السطر أو الهروب.</translation>
    </message>
    <message>
        <source>The voices to move must be listed in rising order.</source>
        <translation>يجب ذكر الأصوات المراد نقلها بترتيب تصاعدي.</translation>
    </message>
    <message>
        <source>There is no place %1 to move to.</source>
        <translation>لا يوجد موضع %1 للنقل إليه.</translation>
    </message>
    <message>
        <source>MSB must be in range 0 to 127</source>
        <translation>يجب أن تكون قيمة MSB بين 0 و127</translation>
    </message>
    <message>
        <source>LSB must be in range 0 to 127</source>
        <translation>يجب أن تكون قيمة LSB بين 0 و127</translation>
    </message>
    <message>
        <source>PC must be in range 1 to 128</source>
        <translation>يجب أن تكون قيمة PC بين 1 و128</translation>
    </message>
    <message>
        <source>Already Used.</source>
        <translation>مستخدم بالفعل.</translation>
    </message>
    <message>
        <source>The file already holds 999 parameter entries, the most it can hold. This voice shares its entry with another voice and would need one of its own, so its codes cannot be changed.</source>
        <translation>الملف يحوي 999 إدخال معلمات بالفعل، وهو أقصى ما يمكنه حمله. هذا الصوت يتشارك إدخاله مع صوت آخر وسيحتاج إلى إدخال خاص به، لذا لا يمكن تغيير رموزه.</translation>
    </message>
    <message>
        <source>Nothing to convert.</source>
        <translation>لا يوجد ما يُحوَّل.</translation>
    </message>
    <message>
        <source>Nothing to save.</source>
        <translation>لا يوجد ما يُحفظ.</translation>
    </message>
    <message>
        <source>File is too big.</source>
        <translation>الملف كبير جدًا.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2
Nothing was copied.</source>
        <translation>تتعذر قراءة الملف %1: %2
لم يُنسخ شيء.</translation>
    </message>
    <message>
        <source>The file %1 is no longer a voice file: %2
Nothing was copied.</source>
        <translation>الملف %1 لم يعد ملف أصوات: %2
لم يُنسخ شيء.</translation>
    </message>
    <message>
        <source>The file %1 changed since the library read it: voice %2 is no longer &quot;%3&quot; (%4).
The library now shows the file as it is; nothing was copied.</source>
        <translation>تغير الملف %1 منذ أن قرأته المكتبة: الصوت %2 لم يعد &quot;%3&quot; (%4).
تعرض المكتبة الآن الملف كما هو؛ لم يُنسخ شيء.</translation>
    </message>
    <message>
        <source>The file was saved, but it belongs to %1 now: only its owner or an administrator can keep a file&apos;s owner.</source>
        <translation>حُفظ الملف، لكنه أصبح الآن ملكًا لـ %1: لا يستطيع الإبقاء على مالك الملف إلا مالكه أو المسؤول.</translation>
    </message>
    <message>
        <source>a tag cannot be empty</source>
        <translation>لا يمكن أن يكون الوسم فارغًا</translation>
    </message>
    <message>
        <source>a tag must be UTF-8 text</source>
        <translation>يجب أن يكون الوسم نصًا بترميز UTF-8</translation>
    </message>
    <message>
        <source>a tag has at most %1 characters</source>
        <translation>الوسم %1 حرفًا على الأكثر</translation>
    </message>
    <message>
        <source>a tag cannot hold a control character</source>
        <translation>لا يمكن أن يحوي الوسم محرف تحكم</translation>
    </message>
    <message>
        <source>a tag cannot hold a comma</source>
        <translation>لا يمكن أن يحوي الوسم فاصلة</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>أل&amp;صق</translation>
    </message>
</context>
<context>
    <name>SizeTexts</name>
    <message>
        <source>%1 B</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 من %2 بايت</translation>
    </message>
    <message>
        <source>The gauge shows the length in MB of 1,048,576 bytes, plus 0.05 MB.</source>
        <translation>يعرض المقياس الطول بالميغابايت (1,048,576 بايت) مضافًا إليه 0.05 ميغابايت.</translation>
    </message>
    <message>
        <source>Deleting this voice alone frees %1 bytes.</source>
        <translation>حذف هذا الصوت وحده يحرر %1 بايت.</translation>
    </message>
    <message>
        <source>Of them, %1 bytes are waves that no voice plays: the first delete that removes a parameter entry removes them, so they are counted in the figure of every voice whose delete removes its entry.</source>
        <translation>منها %1 بايت موجات لا يعزفها أي صوت: أول حذف يزيل إدخال معلمات يزيلها، لذا تُحسب في رقم كل صوت يزيل حذفه إدخاله.</translation>
    </message>
    <message>
        <source>Copy adds ...</source>
        <translation>النسخ يضيف ...</translation>
    </message>
    <message>
        <source>Copy is refused: %1</source>
        <translation>النسخ مرفوض: %1</translation>
    </message>
    <message>
        <source>Copy adds %1, left file then %2, too big to save.</source>
        <translation>النسخ يضيف %1، ويصبح الملف الأيمن %2، وهو أكبر من أن يُحفظ.</translation>
    </message>
    <message>
        <source>Copy adds %1, right file then %2, too big to save.</source>
        <translation>النسخ يضيف %1، ويصبح الملف الأيسر %2، وهو أكبر من أن يُحفظ.</translation>
    </message>
    <message>
        <source>Copy adds %1, left file then %2.</source>
        <translation>النسخ يضيف %1، ويصبح الملف الأيمن %2.</translation>
    </message>
    <message>
        <source>Copy adds %1, right file then %2.</source>
        <translation>النسخ يضيف %1، ويصبح الملف الأيسر %2.</translation>
    </message>
    <message>
        <source>No voice selected.</source>
        <translation>لا صوت محدد.</translation>
    </message>
    <message>
        <source>1 voice selected: Delete frees %1.</source>
        <translation>صوت واحد محدد: الحذف يحرر %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln voices selected: Delete frees %1.</source>
        <translation>
            <numerusform>لا أصوات محددة (%Ln): الحذف يحرر %1.</numerusform>
            <numerusform>صوت واحد محدد (%Ln): الحذف يحرر %1.</numerusform>
            <numerusform>صوتان محددان (%Ln): الحذف يحرر %1.</numerusform>
            <numerusform>%Ln أصوات محددة: الحذف يحرر %1.</numerusform>
            <numerusform>%Ln صوتًا محددًا: الحذف يحرر %1.</numerusform>
            <numerusform>%Ln صوت محدد: الحذف يحرر %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unplayed waves: %1.</source>
        <translation>موجات لا تُعزف: %1.</translation>
    </message>
    <message>
        <source>Sizes count KB of 1,024 and MB of 1,048,576 bytes. The file&apos;s size after the copy is its exact length; its size gauge shows that length plus 0.05 MB.</source>
        <translation>تُحسب الأحجام بالكيلوبايت (1,024 بايت) والميغابايت (1,048,576 بايت). حجم الملف بعد النسخ هو طوله الدقيق؛ ومقياس حجمه يعرض هذا الطول مضافًا إليه 0.05 ميغابايت.</translation>
    </message>
    <message>
        <source>Unplayed waves: waves that no voice plays. The first delete that removes a parameter entry removes them too.</source>
        <translation>موجات لا تُعزف: موجات لا يعزفها أي صوت. أول حذف يزيل إدخال معلمات يزيلها أيضًا.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>نص المساعدة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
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
        <translation>لم يُحدَّد أي صوت.</translation>
    </message>
    <message>
        <source>1 voice selected:</source>
        <translation>صوت واحد محدد:</translation>
    </message>
    <message numerus="yes">
        <source>%n voices selected:</source>
        <translation>
            <numerusform>لا أصوات محددة (%n):</numerusform>
            <numerusform>صوت واحد محدد (%n):</numerusform>
            <numerusform>صوتان محددان (%n):</numerusform>
            <numerusform>%n أصوات محددة:</numerusform>
            <numerusform>%n صوتًا محددًا:</numerusform>
            <numerusform>%n صوت محدد:</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy figures are worked out for up to %1 of files at once.</source>
        <translation>تُحسب أرقام النسخ لما يصل إلى %1 من الملفات في المرة الواحدة.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::LibraryModel</name>
    <message>
        <source>Favourite</source>
        <translation>مفضل</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>الوسوم</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>1 other voice sounds the same</source>
        <translation>صوت آخر واحد مطابق</translation>
    </message>
    <message numerus="yes">
        <source>%Ln other voices sound the same</source>
        <translation>
            <numerusform>لا أصوات أخرى مطابقة (%Ln)</numerusform>
            <numerusform>صوت آخر مطابق (%Ln)</numerusform>
            <numerusform>صوتان آخران مطابقان (%Ln)</numerusform>
            <numerusform>%Ln أصوات أخرى مطابقة</numerusform>
            <numerusform>%Ln صوتًا آخر مطابقًا</numerusform>
            <numerusform>%Ln صوت آخر مطابق</numerusform>
        </translation>
    </message>
    <message>
        <source>Voice name</source>
        <translation>اسم الصوت</translation>
    </message>
    <message>
        <source>MSB-LSB-PC</source>
        <translation>MSB-LSB-PC</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
    </message>
    <message>
        <source>Freed</source>
        <translation>المُحرَّر</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>Same sound</source>
        <translation>صوت مطابق</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::LibraryWindow</name>
    <message>
        <source>Add to Favourites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Tags...</source>
        <translation>الوسوم...</translation>
    </message>
    <message>
        <source>The tags were not changed: %1</source>
        <translation>لم تتغير الوسوم: %1</translation>
    </message>
    <message>
        <source>Voice Library</source>
        <translation>مكتبة الأصوات</translation>
    </message>
    <message>
        <source>A folder: type its path and press Enter, or choose it</source>
        <translation>مجلد: اكتب مساره واضغط Enter، أو اختره</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>مجلد...</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>إعادة الفحص</translation>
    </message>
    <message>
        <source>Voice name, file name, or codes such as 063-000-001</source>
        <translation>اسم الصوت أو اسم الملف أو رموز مثل 063-000-001</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Show why</source>
        <translation>عرض السبب</translation>
    </message>
    <message>
        <source>Copy to Left Pane</source>
        <translation>نسخ إلى اللوحة اليمنى</translation>
    </message>
    <message>
        <source>Copy to Right Pane</source>
        <translation>نسخ إلى اللوحة اليسرى</translation>
    </message>
    <message>
        <source>One of each sound</source>
        <translation>صوت واحد من كل نوع</translation>
    </message>
    <message>
        <source>Hide the voices that sound like a voice listed before them</source>
        <translation>إخفاء الأصوات المطابقة لصوت مُدرج قبلها</translation>
    </message>
    <message>
        <source>Library voices</source>
        <translation>أصوات المكتبة</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Scan progress</source>
        <translation>تقدم الفحص</translation>
    </message>
    <message>
        <source>Voices listed</source>
        <translation>الأصوات المدرجة</translation>
    </message>
    <message>
        <source>Copy figures</source>
        <translation>أرقام النسخ</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>المجلد:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>بحث:</translation>
    </message>
    <message>
        <source>%1 (scan cancelled)</source>
        <translation>%1 (أُلغي الفحص)</translation>
    </message>
    <message>
        <source>Sounds: %v of %m files</source>
        <translation>الأصوات المطابقة: %v من %m ملفات</translation>
    </message>
    <message>
        <source>The folder %1 %2.</source>
        <translation>المجلد %1: %2.</translation>
    </message>
    <message>
        <source>Show the same sound</source>
        <translation>عرض الصوت المطابق</translation>
    </message>
    <message>
        <source>Show every voice</source>
        <translation>عرض كل الأصوات</translation>
    </message>
    <message>
        <source>1 voice</source>
        <translation>صوت واحد</translation>
    </message>
    <message numerus="yes">
        <source>%Ln voices</source>
        <translation>
            <numerusform>لا أصوات (%Ln)</numerusform>
            <numerusform>صوت واحد (%Ln)</numerusform>
            <numerusform>صوتان (%Ln)</numerusform>
            <numerusform>%Ln أصوات</numerusform>
            <numerusform>%Ln صوتًا</numerusform>
            <numerusform>%Ln صوت</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in 1 file</source>
        <translation>%1 في ملف واحد</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %Ln files</source>
        <translation>
            <numerusform>%1 في %Ln ملفات</numerusform>
            <numerusform>%1 في ملف واحد (%Ln)</numerusform>
            <numerusform>%1 في ملفين (%Ln)</numerusform>
            <numerusform>%1 في %Ln ملفات</numerusform>
            <numerusform>%1 في %Ln ملفًا</numerusform>
            <numerusform>%1 في %Ln ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln shown</source>
        <translation>
            <numerusform>%1، المعروض %Ln</numerusform>
            <numerusform>%1، المعروض %Ln</numerusform>
            <numerusform>%1، المعروض %Ln</numerusform>
            <numerusform>%1، المعروض %Ln</numerusform>
            <numerusform>%1، المعروض %Ln</numerusform>
            <numerusform>%1، المعروض %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>ملف واحد</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <translation>
            <numerusform>لا ملفات (%Ln)</numerusform>
            <numerusform>ملف واحد (%Ln)</numerusform>
            <numerusform>ملفان (%Ln)</numerusform>
            <numerusform>%Ln ملفات</numerusform>
            <numerusform>%Ln ملفًا</numerusform>
            <numerusform>%Ln ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>1 folder</source>
        <translation>مجلد واحد</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders</source>
        <translation>
            <numerusform>لا مجلدات (%Ln)</numerusform>
            <numerusform>مجلد واحد (%Ln)</numerusform>
            <numerusform>مجلدان (%Ln)</numerusform>
            <numerusform>%Ln مجلدات</numerusform>
            <numerusform>%Ln مجلدًا</numerusform>
            <numerusform>%Ln مجلد</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>تعذّرت قراءة: %1</translation>
    </message>
    <message>
        <source>Nothing to copy.</source>
        <translation>لا شيء للنسخ.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::PaneView</name>
    <message>
        <source>Open YEP file</source>
        <translation>فتح ملف YEP</translation>
    </message>
    <message>
        <source>Save YEP file</source>
        <translation>حفظ ملف YEP</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>Keyboard type:</source>
        <translation>نوع لوحة المفاتيح:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Keyboard type</source>
        <translation>نوع لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Left voices</source>
        <translation>أصوات اللوحة اليمنى</translation>
    </message>
    <message>
        <source>Right voices</source>
        <translation>أصوات اللوحة اليسرى</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>حجم الملف</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::QtDialogs</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>هل تريد حفظ التغييرات في «%1»؟</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.<byte value="xd"/>
Do you want to save them?</source>
        <translation>التغييرات في «%1» غير محفوظة.<byte value="xd"/>
هل تريد حفظها؟</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>عدم الحفظ</translation>
    </message>
    <message>
        <source>YEP voice files (*.yep)</source>
        <translation>ملفات الأصوات YEP (*.yep)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>كل الملفات (*.*)</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::Quorvan</name>
    <message>
        <source>A file with this name already exists.<byte value="xd"/>
Do you want to overwrite it?</source>
        <translation>يوجد ملف بهذا الاسم من قبل.<byte value="xd"/>
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Nothing to export.</source>
        <translation>لا شيء للتصدير.</translation>
    </message>
    <message>
        <source>Export Selected Voices</source>
        <translation>تصدير الأصوات المحددة</translation>
    </message>
    <message numerus="yes">
        <source>%n voice(s) exported to %1</source>
        <translation>
            <numerusform>لم يُصدَّر أي صوت (%n) إلى %1</numerusform>
            <numerusform>صُدِّر صوت واحد (%n) إلى %1</numerusform>
            <numerusform>صُدِّر صوتان (%n) إلى %1</numerusform>
            <numerusform>صُدِّرت %n أصوات إلى %1</numerusform>
            <numerusform>صُدِّر %n صوتًا إلى %1</numerusform>
            <numerusform>صُدِّر %n صوت إلى %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Voice List</source>
        <translation>تصدير قائمة الأصوات</translation>
    </message>
    <message>
        <source>Voice list exported to %1</source>
        <translation>صُدِّرت قائمة الأصوات إلى %1</translation>
    </message>
    <message>
        <source>Help [F1]</source>
        <translation>مساعدة [F1]</translation>
    </message>
    <message>
        <source>Rename [F2]</source>
        <translation>إعادة تسمية [F2]</translation>
    </message>
    <message>
        <source>Voice List [F3]</source>
        <translation>قائمة الأصوات [F3]</translation>
    </message>
    <message>
        <source>Voice Set [F4]</source>
        <translation>Voice Set [F4]</translation>
    </message>
    <message>
        <source>Copy [F5]</source>
        <translation>نسخ [F5]</translation>
    </message>
    <message>
        <source>MSB LSB PC</source>
        <translation>MSB LSB PC</translation>
    </message>
    <message>
        <source>Delete [Del]</source>
        <translation>حذف [Del]</translation>
    </message>
    <message>
        <source>Library [F6]</source>
        <translation>المكتبة [F6]</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Not enough memory for that; both panes are as they were.</source>
        <translation>الذاكرة لا تكفي لذلك؛ بقيت اللوحتان كما كانتا.</translation>
    </message>
    <message>
        <source>That failed: %1</source>
        <translation>فشل ذلك: %1</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>جارٍ التراجع...</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>جارٍ الإعادة...</translation>
    </message>
    <message>
        <source>left</source>
        <translation>الأيمن</translation>
    </message>
    <message>
        <source>right</source>
        <translation>الأيسر</translation>
    </message>
    <message>
        <source>the %1 file</source>
        <translation>الملف %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved.<byte value="xd"/>
Do you want to discard them?</source>
        <translation>التغييرات في «%1» غير محفوظة.<byte value="xd"/>
هل تريد تجاهلها؟</translation>
    </message>
    <message>
        <source>Nothing to rename.</source>
        <translation>لا شيء لإعادة تسميته.</translation>
    </message>
    <message>
        <source>Enter new voice name:</source>
        <translation>الاسم الجديد للصوت:</translation>
    </message>
    <message>
        <source>Nothing to copy.</source>
        <translation>لا شيء للنسخ.</translation>
    </message>
    <message>
        <source>Copying voices...</source>
        <translation>جارٍ نسخ الأصوات...</translation>
    </message>
    <message>
        <source>Nothing to delete.</source>
        <translation>لا شيء للحذف.</translation>
    </message>
    <message>
        <source>Deleting voices...</source>
        <translation>جارٍ حذف الأصوات...</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>الملف %1 غير موجود.</translation>
    </message>
    <message>
        <source>it is not a YEP file of the PSR-S650 or the PSR-A2000, or it is damaged</source>
        <translation>ليس ملف YEP للطراز PSR-S650 أو PSR-A2000، أو أنه تالف</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>تتعذر قراءته</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>يتعذر فتح %1: %2.</translation>
    </message>
    <message>
        <source>File is too big.
It is %1; the %2 takes at most %3: delete voices that free %4.</source>
        <translation>الملف كبير جدًا.
حجمه %1؛ والطراز %2 يقبل %3 على الأكثر: احذف أصواتًا تحرر %4.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Nothing to edit.</source>
        <translation>لا شيء للتحرير.</translation>
    </message>
    <message>
        <source>This file has no voices.</source>
        <translation>لا أصوات في هذا الملف.</translation>
    </message>
    <message>
        <source>The other file has every sound of this file.</source>
        <translation>في الملف الآخر كل أصوات هذا الملف.</translation>
    </message>
    <message>
        <source>No voice of this file sounds like an earlier one.</source>
        <translation>لا يطابق أي صوت في هذا الملف صوتًا قبله.</translation>
    </message>
    <message>
        <source>Open Left...</source>
        <translation>فتح في اليمين...</translation>
    </message>
    <message>
        <source>Open a YEP file in the left pane</source>
        <translation>فتح ملف YEP في اللوحة اليمنى</translation>
    </message>
    <message>
        <source>Open Right...</source>
        <translation>فتح في اليسار...</translation>
    </message>
    <message>
        <source>Open a YEP file in the right pane</source>
        <translation>فتح ملف YEP في اللوحة اليسرى</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <source>Save the active pane to its file</source>
        <translation>حفظ اللوحة النشطة في ملفها</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message>
        <source>Save the active pane under a name you choose</source>
        <translation>حفظ اللوحة النشطة باسم تختاره</translation>
    </message>
    <message>
        <source>Export Selected Voices...</source>
        <translation>تصدير الأصوات المحددة...</translation>
    </message>
    <message>
        <source>Save the selected voices, in list order, as a new file of the pane&apos;s model</source>
        <translation>حفظ الأصوات المحددة، بترتيب القائمة، ملفًا جديدًا بطراز اللوحة</translation>
    </message>
    <message>
        <source>Export Voice List...</source>
        <translation>تصدير قائمة الأصوات...</translation>
    </message>
    <message>
        <source>Write the active pane&apos;s voices as CSV for a spreadsheet, or as an HTML page to print</source>
        <translation>كتابة أصوات اللوحة النشطة بصيغة CSV لجدول بيانات، أو صفحة HTML للطباعة</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Undo the last edit of either pane</source>
        <translation>التراجع عن آخر تعديل في أي من اللوحتين</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Redo the edit last undone</source>
        <translation>إعادة آخر تعديل تم التراجع عنه</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Select every voice of the active pane</source>
        <translation>تحديد كل أصوات اللوحة النشطة</translation>
    </message>
    <message>
        <source>Select Repeats</source>
        <translation>تحديد المكرر</translation>
    </message>
    <message>
        <source>Select the voices that sound like an earlier voice of the file</source>
        <translation>تحديد الأصوات المطابقة لصوت سابق في الملف</translation>
    </message>
    <message>
        <source>Select Missing</source>
        <translation>تحديد الناقص</translation>
    </message>
    <message>
        <source>Select the voices whose sound the other pane lacks</source>
        <translation>تحديد الأصوات التي لا يوجد صوت مطابق لها في اللوحة الأخرى</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete the selected voices</source>
        <translation>حذف الأصوات المحددة</translation>
    </message>
    <message>
        <source>Copy to Other Pane</source>
        <translation>نسخ إلى اللوحة الأخرى</translation>
    </message>
    <message>
        <source>Copy the selected voices into the other pane</source>
        <translation>نسخ الأصوات المحددة إلى اللوحة الأخرى</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Rename the selected voice</source>
        <translation>إعادة تسمية الصوت المحدد</translation>
    </message>
    <message>
        <source>Voice Codes</source>
        <translation>رموز الصوت</translation>
    </message>
    <message>
        <source>Edit the bank select MSB, LSB and program change of the selected voice</source>
        <translation>تحرير البنك MSB وLSB وتغيير البرنامج للصوت المحدد</translation>
    </message>
    <message>
        <source>Voice Set</source>
        <translation>Voice Set</translation>
    </message>
    <message>
        <source>Edit the parameters of the selected voice</source>
        <translation>تحرير معاملات الصوت المحدد</translation>
    </message>
    <message>
        <source>Voice List</source>
        <translation>قائمة الأصوات</translation>
    </message>
    <message>
        <source>Show the active pane&apos;s voices as text</source>
        <translation>عرض أصوات اللوحة النشطة نصًا</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Show how the editor works</source>
        <translation>عرض طريقة عمل المحرر</translation>
    </message>
    <message>
        <source>About Quorvan</source>
        <translation>حول Quorvan</translation>
    </message>
    <message>
        <source>Show the version and the licence</source>
        <translation>عرض الإصدار والترخيص</translation>
    </message>
    <message>
        <source>Voice Library</source>
        <translation>مكتبة الأصوات</translation>
    </message>
    <message>
        <source>Find voices in every YEP file of a folder</source>
        <translation>البحث عن أصوات في كل ملفات YEP في مجلد</translation>
    </message>
    <message>
        <source>Save this pane under a name you choose (%1 for the active pane)</source>
        <translation>حفظ هذه اللوحة باسم تختاره (%1 للوحة النشطة)</translation>
    </message>
    <message>
        <source>Convert the file to the other keyboard type</source>
        <translation>تحويل الملف إلى النوع الآخر من لوحات المفاتيح</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <translation>&amp;صوت</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>The new language shows when Quorvan starts again.</source>
        <translation>تظهر اللغة الجديدة عند تشغيل Quorvan من جديد.</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>ال&amp;مكتبة</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>لا ملفات أخيرة</translation>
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

محرر لملفات الأصوات YEP للوحتي المفاتيح PSR-S650 وPSR-A2000.

الترخيص: رخصة جنو العمومية العامة (GNU General Public License)، الإصدار 3 أو (حسب اختيارك) أي إصدار لاحق. يأتي البرنامج دون أي ضمان.</translation>
    </message>
    <message>
        <source>Remove from Favourites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Add to Favourites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>Tags...</source>
        <translation>الوسوم...</translation>
    </message>
    <message>
        <source>The tags were not changed: %1</source>
        <translation>لم تتغير الوسوم: %1</translation>
    </message>
    <message>
        <source>The tags were not changed: no selected voice has a sound to mark (a parameter entry).</source>
        <translation>لم تتغير الوسوم: لا يملك أي صوت محدد صوتًا يمكن وسمه (إدخال معلمات).</translation>
    </message>
    <message>
        <source>The file %1 is a link that leads to itself.</source>
        <translation>الملف %1 رابط يشير إلى نفسه.</translation>
    </message>
    <message>
        <source>it is a link that leads to itself</source>
        <translation>إنه رابط يشير إلى نفسه</translation>
    </message>
    <message>
        <source>%1 was not saved.</source>
        <translation>لم يُحفظ %1.</translation>
    </message>
    <message>
        <source>The voice list cannot be made: %1.</source>
        <translation>تعذر إنشاء قائمة الأصوات: %1.</translation>
    </message>
    <message>
        <source>Too large for a YEP file: %1 bytes.</source>
        <translation>أكبر من أن يكون ملف YEP: %1 بايت.</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::RenameDialog</name>
    <message>
        <source>Voice name</source>
        <translation>اسم الصوت</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>1 of %1 characters left</source>
        <translation>بقي حرف واحد من %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 characters left</source>
        <translation>
            <numerusform>بقي %n من %1 حرفًا</numerusform>
            <numerusform>بقي حرف واحد (%n) من %1</numerusform>
            <numerusform>بقي حرفان (%n) من %1</numerusform>
            <numerusform>بقيت %n أحرف من %1</numerusform>
            <numerusform>بقي %n حرفًا من %1</numerusform>
            <numerusform>بقي %n حرف من %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 character too many</source>
        <translation>حرف واحد زائد</translation>
    </message>
    <message numerus="yes">
        <source>%n characters too many</source>
        <translation>
            <numerusform>%n أحرف زائدة</numerusform>
            <numerusform>حرف واحد زائد (%n)</numerusform>
            <numerusform>حرفان زائدان (%n)</numerusform>
            <numerusform>%n أحرف زائدة</numerusform>
            <numerusform>%n حرفًا زائدًا</numerusform>
            <numerusform>%n حرف زائد</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (U+%2) cannot be in a voice name: a name holds the characters of Latin-1 only (letters such as é, ö and ß, digits, and signs such as &amp; and !).</source>
        <translation>لا يمكن أن يكون «%1» (U+%2) في اسم صوت: الاسم لا يضم إلا حروف Latin-1 (حروفًا مثل é وö وß، وأرقامًا، وعلامات مثل &amp; و!).</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::SoundMarks</name>
    <message>
        <source>The other file has this sound as voice %1 %2</source>
        <translation>في الملف الآخر هذا الصوت نفسه هو الصوت %1 %2</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>الوسوم: %1</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::TagsDialog</name>
    <message>
        <source>&amp;Tags, separated by commas:</source>
        <translation>ال&amp;وسوم، مفصولة بفواصل:</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>الوسوم</translation>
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
        <translation>البنك MSB</translation>
    </message>
    <message>
        <source>Bank LSB</source>
        <translation>البنك LSB</translation>
    </message>
    <message>
        <source>Program Change No.</source>
        <translation>رقم تغيير البرنامج</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::VoiceListDialog</name>
    <message>
        <source>Voice List</source>
        <translation>قائمة الأصوات</translation>
    </message>
    <message>
        <source>Voice list</source>
        <translation>قائمة الأصوات</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>quorvan::ui::VoiceSetDialog</name>
    <message>
        <source>DSP Type</source>
        <translation>نوع DSP</translation>
    </message>
    <message>
        <source>DSP SW</source>
        <translation>DSP SW</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Joy Stick Assign ( Up )</source>
        <translation>تعيين عصا التحكم ( أعلى )</translation>
    </message>
    <message>
        <source>Joy Stick Assign ( Down )</source>
        <translation>تعيين عصا التحكم ( أسفل )</translation>
    </message>
    <message>
        <source>Mono / Poly</source>
        <translation>أحادي / متعدد</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>أحادي</translation>
    </message>
    <message>
        <source>Poly</source>
        <translation>متعدد</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Main Volume</source>
        <translation>مستوى الصوت الرئيسي</translation>
    </message>
    <message>
        <source>Reverb Depth</source>
        <translation>عمق الصدى</translation>
    </message>
    <message>
        <source>Chorus Depth</source>
        <translation>عمق الكورس</translation>
    </message>
    <message>
        <source>DSP Depth</source>
        <translation>عمق DSP</translation>
    </message>
    <message>
        <source>Low Pass Filter</source>
        <translation>مرشح تمرير منخفض</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>السعة</translation>
    </message>
    <message>
        <source>LFO PMOD Depth</source>
        <translation>عمق LFO PMOD</translation>
    </message>
    <message>
        <source>LFO FMOD Depth</source>
        <translation>عمق LFO FMOD</translation>
    </message>
    <message>
        <source>LFO AMOD Depth</source>
        <translation>عمق LFO AMOD</translation>
    </message>
    <message>
        <source>Vibrato Depth</source>
        <translation>عمق الفيبراتو</translation>
    </message>
    <message>
        <source>Vibrato Speed</source>
        <translation>سرعة الفيبراتو</translation>
    </message>
    <message>
        <source>Vibrato Delay</source>
        <translation>تأخير الفيبراتو</translation>
    </message>
</context>
</TS>
