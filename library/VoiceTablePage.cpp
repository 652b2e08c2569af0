/*
 * Builds the whole page as one string: the heading, a style sheet held in the page itself, then a
 * table row per voice. The heading's texts are escaped as the UTF-8 they are, while a voice's name
 * first goes through CellText to become UTF-8.
 */
#include "VoiceTablePage.h"

#include "app/SizeText.h"
#include "text/Utf8Sequence.h"

namespace quorvan {
namespace {

// UTF-8 text with &, <, >, " and ' as references and stray bytes as U+FFFD.
std::string Escaped(std::string_view utf8) {
  std::string out;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = Utf8SequenceAt(utf8, at);
    // With no well-formed sequence here, one byte is replaced and skipped, so the loop still moves
    // on and can resume at the next character.
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++at;
      continue;
    }
    // The first byte is enough to choose by, as every byte of a longer UTF-8 sequence is 0x80 or
    // above. Replacing in a single pass also keeps the & of a reference just written from being
    // escaped again.
    switch (utf8[at]) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out.append(utf8, at, length);
    }
    at += length;
  }
  return out;
}

// The classes `n` and `name` are those set on the cells below. `pre` keeps runs of spaces in a
// voice name, which HTML would otherwise collapse; the last two rules are for printing, to repeat
// the column titles on each page and keep a row from being split.
constexpr std::string_view kStyle =
    "body{font-family:sans-serif;margin:2em}"
    "h1{font-size:1.4em;margin:0 0 .3em}"
    "p{margin:0 0 1em;color:#444}"
    "table{border-collapse:collapse}"
    "th,td{border:1px solid #999;padding:.15em .5em}"
    "th{background:#eee;text-align:left}"
    "td.n{text-align:right;font-variant-numeric:tabular-nums}"
    "td.name{white-space:pre}"
    "thead{display:table-header-group}"
    "tr{page-break-inside:avoid}";

}  // namespace

std::string VoiceTablePage(const VoicePageHeading& heading, std::span<const VoiceRow> rows) {
  const std::string name = Escaped(heading.fileName);
  std::string out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + name + "</title>\n<style>" +
                    std::string(kStyle) + "</style>\n</head>\n<body>\n<h1>" + name + "</h1>\n<p>" +
                    Escaped(heading.model) + " &middot; " + GroupedBytes(heading.bytes) + " bytes &middot; " +
                    Escaped(heading.date) + " &middot; " + std::to_string(rows.size()) +
                    (rows.size() == 1 ? " voice" : " voices") +
                    "</p>\n<table>\n<thead><tr><th>Number</th><th>MSB</th><th>LSB</th><th>PC</th><th>Name</th>"
                    "<th>Frees (bytes)</th><th>Same sound as</th></tr></thead>\n<tbody>\n";
  for (const VoiceRow& row : rows) {
    // CellText has to come before Escaped: a lone Latin-1 byte such as 0xE9 is not well-formed
    // UTF-8 and would turn into U+FFFD.
    out += "<tr><td class=\"n\">" + std::to_string(row.number) + "</td><td class=\"n\">" + std::to_string(row.msb) +
           "</td><td class=\"n\">" + std::to_string(row.lsb) + "</td><td class=\"n\">" + std::to_string(row.pc) +
           "</td><td class=\"name\">" + Escaped(CellText(row.name)) + "</td><td class=\"n\">" +
           GroupedBytes(row.frees) + "</td><td class=\"n\">" + (row.sameAs ? std::to_string(row.sameAs) : "") +
           "</td></tr>\n";
  }
  out += "</tbody>\n</table>\n</body>\n</html>\n";
  return out;
}

}  // namespace quorvan
