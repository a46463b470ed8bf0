// The failed save's question and the line about a file that could not be restored.
#include "window/save_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include <memory>
#include <utility>

#include "savegame/save_words.h"

namespace brenvik {

namespace {

QString Reason(int error) {
  return QString::fromLocal8Bit(SystemReason(error));
}

QString Shown(const QString& file) {
  return QDir::toNativeSeparators(QDir::current().absoluteFilePath(file));
}

}  // namespace

QMessageBox* AskAfterFailedSave(QWidget& window, const QString& file, int error,
                                std::function<void(FailedSaveAnswer)> answered) {
  auto* box = new QMessageBox(&window);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  box->setIcon(QMessageBox::Warning);
  // A title of its own: a window system that finds two windows of one title numbers the second
  // ("Brenvik <2>"), and a task list shows what this one asks.
  //: The title of the question after a failed save; the game's own name follows the dash.
  box->setWindowTitle(QCoreApplication::translate("brenvik::FailedSave", "Not saved — Brenvik"));
  box->setText(QCoreApplication::translate("brenvik::FailedSave", "The game could not be saved."));
  //: %1 is the save file's full path, %2 the system's reason, such as "Permission denied".
  box->setInformativeText(
      QCoreApplication::translate("brenvik::FailedSave",
                                  "Brenvik could not write %1: %2.\n\nThe game saved before, if "
                                  "any, is left as it was.")
          .arg(Shown(file), Reason(error)));
  //: The failed save's three answers; each has its own access key (the letter after "&").
  QPushButton* again = box->addButton(
      QCoreApplication::translate("brenvik::FailedSave", "&Try again"), QMessageBox::AcceptRole);
  QPushButton* quit =
      box->addButton(QCoreApplication::translate("brenvik::FailedSave", "Close &without saving"),
                     QMessageBox::DestructiveRole);
  QPushButton* play =
      box->addButton(QCoreApplication::translate("brenvik::FailedSave", "&Go on playing"),
                     QMessageBox::RejectRole);
  box->setDefaultButton(again);
  // Esc and the dialog's close button lose nothing: the game goes on.
  box->setEscapeButton(play);
  QObject::connect(box, &QMessageBox::finished, &window,
                   [box, again, quit, answered = std::move(answered)](int) {
                     const QAbstractButton* clicked = box->clickedButton();
                     answered(clicked == again  ? FailedSaveAnswer::TryAgain
                              : clicked == quit ? FailedSaveAnswer::CloseWithoutSaving
                                                : FailedSaveAnswer::GoOnPlaying);
                   });
  box->open();
  return box;
}

QString UnusableFileLine(const QString& file, const RestoreResult& restored, const KeptFile& kept) {
  QString reason;
  switch (restored.Problem) {
    case Unusable::Unreadable:
      reason = QCoreApplication::translate("brenvik::FailedSave", "it cannot be read (%1)")
                   .arg(Reason(restored.Error));
      break;
    case Unusable::Damaged:
      reason = QCoreApplication::translate("brenvik::FailedSave", "it is damaged");
      break;
    case Unusable::TooLarge:
      reason =
          QCoreApplication::translate("brenvik::FailedSave", "it is too large to be a saved game");
      break;
    case Unusable::NotAFile:
    case Unusable::None:
      reason = QCoreApplication::translate("brenvik::FailedSave", "it is not a regular file");
      break;
  }
  if (!kept.Path.empty()) {
    //: A line on standard error at the start. %1 is the save file, %2 why it could not be
    //: used, %3 the name it is kept under.
    return QCoreApplication::translate("brenvik::FailedSave",
                                       "brenvik: no game restored from %1: %2; it is kept as %3, "
                                       "and a new game begins")
        .arg(file, reason, QString::fromStdString(kept.Path));
  }
  //: A line on standard error at the start. %1 is the save file, %2 why it could not be used,
  //: %3 why it could not be moved aside.
  return QCoreApplication::translate("brenvik::FailedSave",
                                     "brenvik: no game restored from %1: %2; it cannot be moved "
                                     "aside (%3), so the game will not be saved over it")
      .arg(file, reason, Reason(kept.Error));
}

}  // namespace brenvik
