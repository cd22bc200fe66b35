/*
 * Builds the Data Backup window and copies each data file into a folder on the drive the user
 * picks. A drive button fills the one-letter entry and moves focus to Start. Start gaining focus
 * works the destination out from that letter through onField. Pressing Start runs the copy,
 * working the destination out again if the letter has changed since. The fields destination_,
 * destinationLetter_, driveCWarned_ and backedUp_ carry state between these steps, and closing
 * without a completed backup warns.
 */
#include "shell/Win_BackupData.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <filesystem>

#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "shell/BackupCopy.h"

namespace vm {

Win_BackupData::Win_BackupData() : Window("Win_BackupData") {
  setWindowTitle("Data Backup");
  setFont(programFont("MS Sans Serif", 8));
  setWindowIcon(resourceIcon("backup.svg"));
  setDesignSize(266, 116);
  setHelp("Data Backup", "Win_BackupData", "Help topic", "Not Found");

  // Declaration order is the tab order.
  auto* intro = new QLabel(
      "All of the programs data files will be backed up to a folder named 'BrewData'.", this);
  place(intro, 3, 4, 258, 10);
  auto* prompt = new QLabel("Enter or Select drive letter to backup to:", this);
  place(prompt, 15, 38, 127, 10);

  drive_ = new QLineEdit(this);
  drive_->setObjectName("?LOC:DRIVELETTER");
  // One character at most, so typedLetter sees either that letter or an empty entry.
  drive_->setMaxLength(1);
  drive_->setToolTip("Destination Drive");
  place(drive_, 146, 38, 15, 10);
  prompt->setBuddy(drive_);

  start_ = new QPushButton("  &Start Backup", this);
  start_->setObjectName("?StartBackup");
  start_->setIcon(resourceIcon("backup.svg"));
  start_->setToolTip("Begin the backup process.");
  place(start_, 15, 89, 89, 25);
  // The icon is sized only after place, because height() is set there; it stays 8 pixels smaller
  // than the button.
  start_->setIconSize(QSize(start_->height() - 8, start_->height() - 8));

  destinationText_ = new QLabel(this);
  destinationText_->setObjectName("?LOC:DESTINATION");
  place(destinationText_, 81, 74, 182, 10);
  auto* destinationPrompt = new QLabel("Backup destination:", this);
  place(destinationPrompt, 15, 74, 63, 10);

  help_ = addHelpButton(246, 94, 15, 15);
  help_->setToolTip("Help topic on backups.");

  const struct {
    char letter;
    int x;
  } drives[] = {{'H', 236}, {'G', 219}, {'F', 202}, {'E', 185}, {'D', 168}};
  // Created in the order H: .. D:, kept in the array as D: .. H:.
  for (const auto& d : drives) {
    auto* b = new QPushButton(QString("%1:").arg(QChar(d.letter)), this);
    b->setObjectName(QString("?Drive%1").arg(QChar(d.letter)));
    b->setToolTip(QString("Backup to drive %1:").arg(QChar(d.letter)));
    place(b, d.x, 38, 12, 10);
    // The index is letter minus 'D', so D: is 0 and H: is 4, the same mapping driveButton reads
    // back.
    driveButtons_[d.letter - 'D'] = b;
    // The bar and note are made while handling H:, so in tab order they come right after that
    // button.
    if (d.letter == 'H') {
      progress_ = new QProgressBar(this);
      progress_->setRange(0, 100);
      progress_->setValue(0);
      place(progress_, 15, 59, 237, 11);
      auto* note = new QLabel(
          "If this folder does not exist on the destination drive it will be created.", this);
      place(note, 6, 15, 255, 10);
    }
    // The letter is copied because the lambda outlives the local drives array.
    const char letter = d.letter;
    onAccepted(b, [this, letter] {
      drive_->setText(QString(QChar(letter)));
      // Reaching the start button works the destination out.
      start_->setFocus(Qt::OtherFocusReason);
    });
  }

  close_ = new QPushButton("&Close", this);
  close_->setObjectName("?Close");
  close_->setToolTip("Abort the backup.");
  place(close_, 194, 94, 45, 15);

  // Watching Start is what lets its focus event reach onField.
  watch(start_);
  onAccepted(start_, [this] { runBackup(); });
  onAccepted(close_, [this] { finish(); });
}

QPushButton* Win_BackupData::driveButton(char letter) const {
  return letter >= 'D' && letter <= 'H' ? driveButtons_[letter - 'D'] : nullptr;
}

void Win_BackupData::onField(QWidget* control, FieldEvent event) {
  if (control == start_ && event == FieldEvent::Focus) workOutDestination();
}

char Win_BackupData::typedLetter() const {
  const QString text = drive_->text();
  // An empty entry, more than one character, or a non-ASCII character gives '\0'; a lowercase
  // letter is returned unchanged.
  return text.size() == 1 && text[0].unicode() < 128 ? text[0].toLatin1() : '\0';
}

bool Win_BackupData::workOutDestination() {
  const char letter = typedLetter();
  // C is refused only the first time; a second Start with C falls through to the normal check and
  // goes ahead.
  if (letter == 'C' && !driveCWarned_) {
    message(kDriveCTitle, kDriveCText, MessageIcon::Question, {}, 0, this);
    driveCWarned_ = true;
    select(drive_);
    return false;
  }
  if (backup::isDriveLetter(letter)) {
    destination_ = backup::destinationFolder(letter);
    // Remembered so runBackup can tell whether the entry still holds the letter this destination
    // came from.
    destinationLetter_ = letter;
    showDestination();
    // A folder that cannot be made shows up as a failed copy.
    backup::prepareDestination(letter);
    return true;
  }
  message(kNoDriveTitle, kNoDriveText, MessageIcon::Error, {}, 0, this);
  select(drive_);
  return false;
}

void Win_BackupData::showDestination() {
  // The path is capped at 255 characters, and the tooltip shows that capped text.
  const QString full = QString::fromStdString(destination_).left(255);
  // The end of a long path says most (the BrewData folder and the stick
  // it is on), so a path that does not fit loses its middle.
  destinationText_->setText(
      destinationText_->fontMetrics().elidedText(full, Qt::ElideMiddle, destinationText_->width()));
  destinationText_->setToolTip(full);
}

void Win_BackupData::setProgress(int value) {
  progress_->setValue(value);
  // Forces a paint now, because the copy loop runs without returning to the event loop.
  progress_->repaint();
}

// Close and Help are disabled along with Start while copying.
void Win_BackupData::setButtonsEnabled(bool on) {
  start_->setEnabled(on);
  close_->setEnabled(on);
  help_->setEnabled(on);
}

void Win_BackupData::runBackup() {
  // The copy goes only where the letter now in the entry leads: a
  // destination worked out for an earlier letter is worked out again (and
  // may be refused) rather than used.
  if (destination_.empty() || destinationLetter_ != typedLetter())
    if (!workOutDestination()) return;
  setButtonsEnabled(false);
  const std::filesystem::path folder(destination_);
  for (const backup::DataFile& f : backup::kDataFiles) {
    setProgress(f.progress);
    std::string error;
    // The first failed file stops the run, so later files are not copied. The bar drops to 0 and
    // the buttons come back on.
    if (backup::copyIntoFolder(f.name, folder, &error) == backup::CopyResult::Failed) {
      lastError_ = error;
      message(kErrorTitle, kErrorText, MessageIcon::Error, {}, 0, this);
      backedUp_ = false;
      setButtonsEnabled(true);
      setProgress(0);
      return;
    }
  }
  setProgress(100);
  // Clearing the entry makes typedLetter return '\0', so the next run works the destination out
  // again.
  drive_->clear();
  // An answer of 1 keeps the window open for another backup; any other answer marks the data
  // backed up and closes.
  if (message(kCompleteTitle, kCompleteText, MessageIcon::Question, "&Yes|&No", 0, this) == 1) {
    drive_->setFocus(Qt::OtherFocusReason);
    setButtonsEnabled(true);
    setProgress(0);
    return;
  }
  backedUp_ = true;
  finish();
}

void Win_BackupData::onClosing() {
  // backedUp_ becomes true only when the user declines another backup after a full copy.
  if (!backedUp_) message(kCloseTitle, kCloseText, MessageIcon::Exclamation, {}, 0, this);
}

}  // namespace vm
