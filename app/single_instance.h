// One game per save file: the first start holds a lock on the save's folder for as long as it
// runs, and a later start that finds it held asks that game to bring its window forward.
#pragma once

#include <QObject>

#include <string>

class QSocketNotifier;
class QWidget;

namespace brenvik {

// The lock is flock(2) on the working directory, where the save is: the kernel lets it go with
// the process however the process ends, so a game that was killed leaves nothing that stops
// the next. The running game answers on a Unix socket in the abstract namespace named after
// the user and the folder (its device and inode, so that two spellings of one folder meet and
// two folders never do); such a socket leaves no file behind and goes with the process too.
// Make it in the folder of the save, before the save is read.
class SingleInstance final : public QObject {
  Q_OBJECT

 public:
  SingleInstance();
  ~SingleInstance() override;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // False when another game holds the folder. Where no lock can be had at all (a folder this
  // user may not read), the game runs as it did before there was one.
  bool First() const { return first_; }

  // For the first game: whenever another start asks, window comes forward (and a dialog of
  // its, if one is open), where the window system lets a program raise its own window.
  void BringForwardOnRequest(QWidget& window);

  // For a later start: asks the running game to bring its window forward, waiting at most
  // timeoutMs for the answer while that game may still be starting. True when it answered.
  bool AskRunningGame(int timeoutMs) const;

 private:
  void Requested();

  bool first_ = true;
  int folder_ = -1;
  int listener_ = -1;
  std::string name_;
  QSocketNotifier* notifier_ = nullptr;
  QWidget* window_ = nullptr;
};

}  // namespace brenvik
