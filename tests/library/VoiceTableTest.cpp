/*
 * Checks the table of voices and its two written forms. VoiceTable turns a Document into one
 * VoiceRow per voice, and VoiceTableCsv and VoiceTablePage turn rows into text; VoiceListExport
 * does both steps in the format that VoiceListFormatOf picks from a file name. The CSV and page
 * tests write their rows by hand to try awkward names, and the last test holds the export against
 * the direct calls.
 */
#include <gtest/gtest.h>

#include "library/VoiceListExport.h"
#include "library/VoiceTable.h"
#include "library/VoiceTableCsv.h"
#include "library/VoiceTablePage.h"
#include "ops/VoiceSizes.h"
#include "tests/support/FileBuilder.h"
#include "tests/support/SoundFixture.h"

namespace quorvan {
namespace {

TEST(VoiceTable, RowsHoldTheCodesNameFreedFigureAndAnotherVoiceWithTheSound) {
  test::TestFile f = Base();  // 1 Sitar, 2 Sitar copy (one sound), 3 Koto, 4 Lone (no entry)
  f.voices.push_back({"Sitar again", 4, 0, 10, {{16, 1}, {30, 77}}});
  f.voices.push_back({"Lone too", 9, 9, 9});
  const Document doc = test::BuildDocument(f);
  const std::vector<VoiceRow> rows = VoiceTable(doc);
  ASSERT_EQ(rows.size(), 6u);
  const std::vector<std::size_t> freed = FreedPerVoice(doc);
  // pc is one more than the stored value, so 10 shows as 11. sameAs is the lowest-numbered other
  // voice with the sound: voice 1 names 2, while 2 and 5 name 1. It is 0 for none, as for both
  // voices without an entry.
  const struct {
    unsigned msb, lsb, pc;
    const char* name;
    std::size_t sameAs;
  } expected[] = {{4, 0, 11, "Sitar", 2}, {4, 0, 11, "Sitar copy", 1},  {4, 0, 12, "Koto", 0},
                  {9, 9, 10, "Lone", 0},  {4, 0, 11, "Sitar again", 1}, {9, 9, 10, "Lone too", 0}};
  for (std::size_t n = 1; n <= rows.size(); ++n) {
    SCOPED_TRACE(n);
    const VoiceRow& row = rows[n - 1];
    const auto& e = expected[n - 1];
    EXPECT_EQ(row.number, n);
    EXPECT_EQ((std::vector<unsigned>{row.msb, row.lsb, row.pc}), (std::vector<unsigned>{e.msb, e.lsb, e.pc}));
    EXPECT_EQ(row.name, e.name);
    EXPECT_EQ(row.frees, freed[n - 1]);
    EXPECT_EQ(row.sameAs, e.sameAs);
  }
}

TEST(VoiceTable, CsvQuotesTheFieldsThatNeedItAndWritesUtf8WithAByteOrderMark) {
  const struct {
    const char* name;  // Latin-1
    const char* field;
  } cases[] = {
      {"Plain", "Plain"},
      {"Bass, fretless", "\"Bass, fretless\""},
      {"Say \"hi\"", "\"Say \"\"hi\"\"\""},
      {"Two\nlines", "\"Two\nlines\""},
      {"CR\rend", "\"CR\rend\""},
      {"Caf\xE9 \xD7", "Caf\xC3\xA9 \xC3\x97"},
      {"\x1B[2J\x7F\x85", "\xEF\xBF\xBD[2J\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"", ""},
  };
  // Line breaks are kept inside quotes, but the control bytes 1B, 7F and 85 each become U+FFFD.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const VoiceRow row{7, 63, 1, 128, c.name, 1234, 3};
    EXPECT_EQ(VoiceTableCsv(std::vector<VoiceRow>{row}),
              std::string("\xEF\xBB\xBFNumber,MSB,LSB,PC,Name,Frees (bytes),Same sound as\r\n7,63,1,128,") + c.field +
                  ",1234,3\r\n");
  }
  const VoiceRow alone{2, 0, 0, 1, "Lone", 0, 0};
  const std::string csv = VoiceTableCsv(std::vector<VoiceRow>{alone, alone});
  // Cutting after the first CRLF drops the byte order mark and the headings. A sameAs of 0 leaves
  // its field empty, while a freed figure of 0 is written out.
  EXPECT_EQ(csv.substr(csv.find("\r\n") + 2), "2,0,0,1,Lone,0,\r\n2,0,0,1,Lone,0,\r\n");
}

TEST(VoiceTable, PageShowsTheHeadingAndARowPerVoiceAllEscaped) {
  const std::vector<VoiceRow> rows{{1, 63, 0, 1, "<b>&\"'\xE9", 1048576, 2}, {2, 0, 0, 5, "Pad", 0, 0}};
  // The file name in the heading is read as UTF-8, so its stray FF becomes U+FFFD; the voice name
  // is Latin-1, so its E9 becomes é.
  const std::string page =
      VoiceTablePage({"My <voices> & \"more\"\xFF.yep", "PSR-A2000", 15442672, "2027-01-04 09:30"}, rows);
  for (
      const char* part : {
          "<!DOCTYPE html>",
          "<meta charset=\"utf-8\">",
          "<title>My &lt;voices&gt; &amp; &quot;more&quot;\xEF\xBF\xBD.yep</title>",
          "<h1>My &lt;voices&gt; &amp; &quot;more&quot;\xEF\xBF\xBD.yep</h1>",
          "PSR-A2000 &middot; 15,442,672 bytes &middot; 2027-01-04 09:30 &middot; 2 voices",
          "<th>Number</th><th>MSB</th><th>LSB</th><th>PC</th><th>Name</th><th>Frees (bytes)</th><th>Same sound as</th>",
          "<tr><td class=\"n\">1</td><td class=\"n\">63</td><td class=\"n\">0</td><td class=\"n\">1</td>"
          "<td class=\"name\">&lt;b&gt;&amp;&quot;&#39;\xC3\xA9</td><td class=\"n\">1,048,576</td><td class=\"n\">2</td></tr>",
          "<td class=\"name\">Pad</td><td class=\"n\">0</td><td class=\"n\"></td></tr>",
      }) {
    EXPECT_NE(page.find(part), std::string::npos) << part;
  }
  std::size_t rowsShown = 0;
  // The heading row has th cells and is not counted. ++at steps past the match, or find would
  // return the same one forever.
  for (std::size_t at = 0; (at = page.find("<tr><td", at)) != std::string::npos; ++at) ++rowsShown;
  EXPECT_EQ(rowsShown, rows.size());
  // Finding the escaped name does not rule out a raw copy elsewhere in the page.
  EXPECT_EQ(page.find("<b>"), std::string::npos);
}

TEST(VoiceTable, TheExportIsAPageForHtmlNamesAndCsvForAnyOther) {
  const Document doc = test::BuildDocument(Base());
  const VoicePageHeading heading{"v.yep", ModelText(doc), doc.image.Length(), "today"};
  const std::string csv = VoiceTableCsv(VoiceTable(doc));
  const std::string page = VoiceTablePage(heading, VoiceTable(doc));
  const struct {
    const char* name;
    bool html;
  } cases[] = {{"list.csv", false}, {"list.html", true}, {"LIST.HTM", true}, {"list.Html", true},
               {"list.txt", false}, {"list", false},     {"html", false},    {"list.html.csv", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the last extension counts, and it needs its dot: html and list.html.csv both give CSV.
    const VoiceListFormat format = VoiceListFormatOf(c.name);
    EXPECT_EQ(format == VoiceListFormat::Html, c.html);
    // The heading is passed for both formats, but the CSV shows nothing of it.
    EXPECT_EQ(VoiceListExport(doc, format, heading), c.html ? page : csv);
  }
}

}  // namespace
}  // namespace quorvan
