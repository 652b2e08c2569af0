#pragma once
// A stand-in for the standard dialogs: records every call and answers from a script.
// An answer the script does not hold counts as Cancel (or No).
#include <deque>
#include <optional>
#include <vector>

#include <QString>

#include "Dialogs.h"

namespace quorvan::ui::test {

struct ShownMessage {
  QString text;
  MessageIcon icon;
  QString title;
  Answer enter = Answer::Yes;  // of a question: what Enter answers
};

class ScriptedDialogs final : public Dialogs {
 public:
  void Message(QWidget*, const QString& text, MessageIcon icon, const QString& title) override {
    messages.push_back({text, icon, title});
  }
  bool AskYesNo(QWidget*, const QString& text, const QString& title, MessageIcon icon, Answer enter) override {
    questions.push_back({text, icon, title, enter});
    return Next(yesNo, false);
  }
  SaveChoice AskSaveChanges(QWidget*, const QString& name, const QString& title) override {
    saveQuestions.push_back({name, MessageIcon::Warning, title});
    return Next(saveChoices, SaveChoice::Cancel);
  }
  QString VoiceName(QWidget*, const QString& prompt, const QString& title, const QString& proposed) override {
    inputs.push_back({prompt, title, proposed});
    return Next(inputAnswers, QString());
  }
  std::optional<QString> OpenName(QWidget*, const QString& startFolder) override {
    openFolders.push_back(startFolder);
    return Chosen(Next(openNames, QString()));
  }
  std::optional<QString> SaveName(QWidget*, const QString& proposed) override {
    savesProposed.push_back(proposed);
    return Chosen(Next(saveNames, QString()));
  }
  std::optional<QString> FolderName(QWidget*, const QString& startFolder) override {
    folderStarts.push_back(startFolder);
    return Chosen(Next(folderNames, QString()));
  }

  std::optional<QString> Tags(QWidget*, const QString& current, const QStringList& inUse) override {
    tagsProposed.push_back(current);
    tagsInUse.push_back(inUse);
    if (tagAnswers.empty()) return std::nullopt;
    const bool answered = tagAnswers.front().has_value();
    const QString text = tagAnswers.front().value_or(QString());
    tagAnswers.pop_front();
    return answered ? std::optional<QString>(text) : std::nullopt;
  }

  // The one message shown since the last call, or an empty text when there was none or more.
  QString TakeMessage() {
    const QString text = messages.size() == 1 ? messages.front().text : QString();
    messages.clear();
    return text;
  }

  struct Input {
    QString prompt, title, proposed;
  };

  // Script.
  std::deque<bool> yesNo;
  std::deque<SaveChoice> saveChoices;  // unscripted: Cancel
  std::deque<QString> inputAnswers;
  std::deque<QString> openNames;  // an empty name: the dialog was cancelled
  std::deque<QString> saveNames;
  std::deque<QString> folderNames;
  std::deque<std::optional<QString>> tagAnswers;  // nothing: cancelled
  // Record.
  std::vector<ShownMessage> messages;
  std::vector<ShownMessage> questions;
  std::vector<ShownMessage> saveQuestions;
  std::vector<Input> inputs;
  std::vector<QString> openFolders;
  std::vector<QString> savesProposed;
  std::vector<QString> folderStarts;
  std::vector<QString> tagsProposed;
  std::vector<QStringList> tagsInUse;

 private:
  static std::optional<QString> Chosen(const QString& name) {
    return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
  }
  template <typename T>
  static T Next(std::deque<T>& script, T unscripted) {
    if (script.empty()) return unscripted;
    T answer = std::move(script.front());
    script.pop_front();
    return answer;
  }
};

}  // namespace quorvan::ui::test
