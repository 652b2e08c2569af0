#pragma once
// Text boxes whose typing is filtered character by character: a paste must not slip past
// the filter. Every way of pasting (the paste keys, the context menu's Paste, the middle
// button's selection paste) hands the pasted text to the box's rule, and the part the rule
// lets through replaces the selection, as typing those characters would. Text dropped on
// the box is refused.
#include <functional>

#include <QString>

class QLineEdit;

namespace quorvan::ui {

// `typed` gets the pasted text and returns the part the box takes (empty: the paste changes
// nothing). The filter lives as long as `edit`.
void RoutePastes(QLineEdit* edit, std::function<QString(const QString& pasted)> typed);

}  // namespace quorvan::ui
