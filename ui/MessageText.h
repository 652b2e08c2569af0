#pragma once
// The core's messages (format/Message.h) as the window writes them: each text of the catalogue
// in the user's language, its arguments in their words, its numbers in their digits.
#include <QCoreApplication>
#include <QString>

#include "format/Message.h"

namespace quorvan::ui {

class MessageText {
  Q_DECLARE_TR_FUNCTIONS(MessageText)

 public:
  // The id's text in the user's language, its arguments as %1, %2 ... as in the catalogue.
  static QString Pattern(MessageId id);
  // The message in the user's language.
  static QString Of(const Message& message);
};

}  // namespace quorvan::ui
