/*
 * Runs a record form: run() opens the table and either deletes at once or prepares the record for
 * Insert, Change or View and shows the form; save() moves control text into the record, checks it
 * and writes it; canClose() decides what closing does with unsaved edits. Bindings tie controls to
 * field numbers and pictures, and loadControls and saveControls convert between them and the
 * record. A snapshot of every field taken after loading is the baseline that isChanged() compares
 * against. The done callback is handed over once through the answer lambda, and each successful
 * write stores its snapshot in a history kept per procedure.
 */
#include "platform/browse/UpdateForm.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "base/Picture.h"
#include "platform/EntryPicture.h"
#include "platform/MessageBox.h"
#include "platform/browse/FieldText.h"
#include "platform/browse/StoreMessageBoxes.h"

namespace vm {

namespace {
// A function-local static shared by all forms and keyed by procedure name; each procedure keeps
// one snapshot, replaced on every successful save.
std::map<std::string, std::vector<FieldValue>>& histories() {
  static std::map<std::string, std::vector<FieldValue>> h;
  return h;
}
}  // namespace

UpdateForm::UpdateForm(std::string procedure, Request request, QWidget* parent)
    : Window(std::move(procedure), parent), request_(request) {
  installStoreMessageBoxes();
  // A form is a child of the frame like its browser, so the frame's Edit
  // menu reaches its fields; it still holds its caller until it closes.
  setMdiChild(true);
}

UpdateForm::~UpdateForm() = default;

const std::vector<FieldValue>* UpdateForm::history(const std::string& procedure) {
  auto it = histories().find(procedure);
  return it == histories().end() ? nullptr : &it->second;
}

// Index 0 is insert, 1 change, 2 view; an empty view title takes a copy of the change title as it
// is at this call.
void UpdateForm::setTitles(std::string insert, std::string change, std::string view) {
  titles_[0] = std::move(insert);
  titles_[1] = std::move(change);
  titles_[2] = view.empty() ? titles_[1] : std::move(view);
}

void UpdateForm::bind(QWidget* control, int field, std::string picture) {
  // Line edits get the picture as their entry rule; every control, of any type, is recorded and
  // watched.
  if (auto* e = qobject_cast<QLineEdit*>(control)) setEntryPicture(e, picture);
  bindings_.push_back({control, field, std::move(picture)});
  watch(control);
}

void UpdateForm::setButtons(QAbstractButton* ok, QAbstractButton* cancel) {
  ok_ = ok;
  cancel_ = cancel;
  // OK saves as an ordinary press (closing false), so save() finishes the form itself; Cancel
  // calls finish() without saving here.
  if (ok_) onAccepted(ok_, [this] { save(false); });
  if (cancel_) connect(cancel_, &QAbstractButton::clicked, this, [this] { finish(); });
}

QWidget* UpdateForm::controlOf(int field) const {
  // The first binding of the field whose widget still exists; a QPointer becomes null once its
  // widget is deleted.
  for (const Binding& b : bindings_)
    if (b.field == field && b.control) return b.control;
  return nullptr;
}

QWidget* UpdateForm::firstField() const {
  for (const Binding& b : bindings_)
    if (b.control && qobject_cast<QLineEdit*>(b.control.data()) && b.control->isEnabled())
      return b.control;
  return nullptr;
}

FieldValue UpdateForm::recordNumber() {
  const TableDef& d = definition();
  // Reads the field of the table's record key; an unreadable value gives the integer 0.
  auto v = getField(d, recordData(), d.keys[static_cast<std::size_t>(d.recordKey)].field);
  return v ? *v : FieldValue{std::int64_t{0}};
}

std::vector<FieldValue> UpdateForm::snapshot() {
  const TableDef& d = definition();
  std::vector<FieldValue> out;
  out.reserve(d.fields.size());
  // One value per field index, in definition order; isChanged compares these and onHistoryKey
  // indexes them.
  for (std::size_t i = 0; i < d.fields.size(); ++i)
    out.push_back(d.get(recordData(), static_cast<int>(i)));
  return out;
}

void UpdateForm::loadControl(QWidget* control, const FieldValue& value,
                             const std::string& picture) {
  // The value is formatted through the binding's picture; only line edits and labels are filled
  // here, and other control types are left to an overriding loadControls.
  const QString text = QString::fromStdString(formatField(value, picture));
  if (auto* e = qobject_cast<QLineEdit*>(control))
    e->setText(text);
  else if (auto* l = qobject_cast<QLabel*>(control))
    l->setText(text);
}

void UpdateForm::loadControls() {
  const TableDef& d = definition();
  for (const Binding& b : bindings_) {
    if (!b.control) continue;
    // A field getField cannot read leaves its control unchanged.
    if (auto v = getField(d, recordData(), b.field)) loadControl(b.control, *v, b.picture);
  }
}

void UpdateForm::saveControls() {
  const TableDef& d = definition();
  for (const Binding& b : bindings_) {
    auto* e = qobject_cast<QLineEdit*>(b.control.data());
    // Read-only entries, as in View, never write back; text that parseField rejects leaves the
    // field's old value in place.
    if (!e || e->isReadOnly()) continue;
    const FieldDef* f = fieldByNumber(d.fields, b.field);
    if (!f) continue;
    if (auto v = parseField(e->text().toStdString(), b.picture, *f))
      setField(d, recordData(), b.field, *v);
  }
}

void UpdateForm::setBaseline() {
  baseline_ = snapshot();
}

bool UpdateForm::isChanged() {
  // Typed text is moved into the record first so the snapshot reflects it; this changes the record
  // as a side effect.
  saveControls();
  return snapshot() != baseline_;
}

void UpdateForm::run(QWidget* caller, Done done) {
  done_ = std::move(done);
  // Any answer but kRequestCompleted is reported as cancelled. done_ is moved out and nulled
  // before the call, so done runs at most once per run().
  auto answer = [this](int a) {
    if (done_) {
      Done d = std::move(done_);
      done_ = nullptr;
      d(a == kRequestCompleted ? kRequestCompleted : kRequestCancelled, written_);
    }
  };
  auto endWithout = [this, answer](int a) {
    answer(a);
    deleteLater();
  };
  // A table that cannot be opened ends the request before anything is shown: cancelled, then the
  // form is deleted later.
  if (openTable() != Status::Ok) return endWithout(kRequestCancelled);
  switch (request_) {
    case Request::Delete: {
      if (message(confirmDeleteMessage(), caller) != 1) return endWithout(kRequestCancelled);
      const Status s = removeRecord();
      // A record already gone is no longer in the list either way.
      return endWithout(s == Status::Ok || s == Status::NotFound ? kRequestCompleted
                                                                 : kRequestCancelled);
    }
    case Request::Insert:
      // Defaults are set before priming so the primed record carries them; reserved_ then marks a
      // primed record that closing must give back.
      setDefaults();
      if (primeRecord() != Status::Ok) return endWithout(kRequestCancelled);
      reserved_ = true;
      break;
    case Request::Change:
    case Request::View:
      // The record is read again by its number so the form shows the file's current contents; a
      // failed read cancels.
      if (refetch() != Status::Ok) return endWithout(kRequestCancelled);
      break;
  }
  showRequest();
  openWindow(this, caller, answer);
}

void UpdateForm::showRequest() {
  // Insert takes titles_[0], Change titles_[1], View titles_[2]; an empty title leaves the window
  // title as it is.
  const int t = request_ == Request::Insert ? 0 : request_ == Request::Change ? 1 : 2;
  if (!titles_[t].empty()) setWindowTitle(QString::fromStdString(titles_[t]));
  if (request_ == Request::View)
    for (const Binding& b : bindings_)
      if (auto* e = qobject_cast<QLineEdit*>(b.control.data())) e->setReadOnly(true);
  loadControls();
  setBaseline();
}

void UpdateForm::onOpened() {
  if (QWidget* f = firstField()) f->setFocus(Qt::OtherFocusReason);
}

bool UpdateForm::pressOk() {
  return save(false) == Saved::Closed;
}

UpdateForm::Saved UpdateForm::save(bool closing) {
  // closing is true when called from canClose, which closes by itself, so finish() is only called
  // otherwise; closingDone_ lets canClose return at once.
  if (request_ == Request::View) {
    setAnswer(kRequestCancelled);
    closingDone_ = true;
    if (!closing) finish();
    return Saved::Closed;
  }
  saveControls();
  if (!checkWindow()) return Saved::Refused;
  const CheckResult check = checkRecord(definition(), recordData(), true);
  if (!check.accepted) {
    if (QWidget* w = controlOf(check.field)) select(w);
    return Saved::Refused;
  }
  const Status s = writeRecord();
  // A failed write keeps the form open with what was typed, focusing the first field.
  if (s != Status::Ok) {
    // The store has said why (duplicate key, write error); the user's text
    // stays as typed.
    if (s == Status::NotFound)
      message(recordInsertMessage(definition().name, "The record is no longer in the file"), this);
    if (QWidget* f = firstField()) select(f);
    return Saved::Refused;
  }
  // The write uses up the reservation; written_ and the history take this record.
  reserved_ = false;
  written_ = recordNumber();
  histories()[procedure()] = snapshot();
  onWritten();
  // Yes after an insert primes a fresh record and stays open; if priming fails the form closes as
  // completed.
  if (request_ == Request::Insert && askRecordAdded_ && message(recordAddedMessage(), this) == 1) {
    resetRecord();
    setDefaults();
    if (primeRecord() == Status::Ok) {
      reserved_ = true;
      loadControls();
      setBaseline();
      if (QWidget* f = firstField()) select(f);
      return Saved::KeptOpen;
    }
  }
  setAnswer(kRequestCompleted);
  closingDone_ = true;
  if (!closing) finish();
  return Saved::Closed;
}

void UpdateForm::closeInsert() {
  if (reserved_) cancelReserved();
  reserved_ = false;
}

bool UpdateForm::canClose() {
  if (closingDone_) return true;
  // View never asks. Answer 1 saves and closes only if the save closed; 2 discards; any other
  // answer stays open on the first field.
  if (request_ != Request::View && isChanged()) {
    const int a = message(saveRecordMessage(), this);
    if (a == 1) return save(true) == Saved::Closed;
    if (a != 2) {
      if (QWidget* f = firstField()) f->setFocus(Qt::OtherFocusReason);
      return false;
    }
  }
  closeInsert();
  // Completed whenever something was written earlier, for example records added through "Record
  // Added" before a cancel.
  setAnswer(written_ ? kRequestCompleted : kRequestCancelled);
  closingDone_ = true;
  return true;
}

void UpdateForm::onHistoryKey(QWidget* field) {
  const auto* h = history(procedure());
  if (!h) return;
  for (const Binding& b : bindings_) {
    if (b.control != field) continue;
    auto* e = qobject_cast<QLineEdit*>(field);
    if (!e || e->isReadOnly()) return;
    // History values are by field index, so field number 1 reads index 0; a field past the end of
    // the snapshot is left unchanged.
    const std::size_t i = static_cast<std::size_t>(b.field - 1);
    if (i < h->size()) loadControl(field, (*h)[i], b.picture);
    return;
  }
}

}  // namespace vm
