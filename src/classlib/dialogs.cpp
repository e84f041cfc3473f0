/*
 * Implements the message box, the error box and the save dialog; each one runs between
 * Application().BeginModal and EndModal, and the window BeginModal returns is both the box's
 * parent and what EndModal gets back. The flag passed to both is true only for ShowMessage, the
 * one that takes the activation and gives it back. Every entry point first looks at its hook: when
 * a hook is set it runs in place of the real box. MakeMessageBox builds the box, and RunBox shows
 * it modally.
 */
#include "dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "application.h"
#include "form.h"
#include "qt_glue.h"

namespace classlib {

using detail::Q;
using detail::S;

namespace {
// Empty until a Set...Hook call; an empty hook means the real box is shown.
MessageHook messageHook, errorHook;
SaveHook saveHook;

// The main form's caption, or the application's name while there is no main form.
QString AppTitle() {
  TForm* m = Application().MainForm();
  return m ? m->windowTitle() : QCoreApplication::applicationName();
}

void RunBox(const std::string& text, bool error, QWidget* parent) {
  auto box = MakeMessageBox(text, error, parent);
  box->exec();
}
}  // namespace

void SetMessageHook(MessageHook hook) { messageHook = std::move(hook); }
void SetErrorHook(MessageHook hook) { errorHook = std::move(hook); }
void SetSaveHook(SaveHook hook) { saveHook = std::move(hook); }

std::unique_ptr<QDialog> MakeMessageBox(const std::string& text, bool error, QWidget* parent) {
  auto box = std::make_unique<QDialog>(parent);
  box->setWindowTitle(AppTitle());
  box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowCloseButtonHint);
  auto* outer = new QVBoxLayout(box.get());
  outer->setSizeConstraint(QLayout::SetFixedSize);
  auto* row = new QHBoxLayout;
  outer->addLayout(row);
  // Summed so the text's width limit leaves room for the margins and, on an error box, the sign.
  int used = 0;  // width beside the text: margins, spacing and the sign
  {
    const QMargins m = outer->contentsMargins();
    used += m.left() + m.right();
  }
  if (error) {
    auto* sign = new QLabel(box.get());
    const int side = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get());
    sign->setPixmap(box->style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, box.get()).pixmap(side, side));
    sign->setAlignment(Qt::AlignTop);
    row->addWidget(sign);
    used += side + std::max(row->spacing(), 0) + 8;
  }
  auto* label = new QLabel(box.get());
  label->setObjectName("text");
  label->setTextFormat(Qt::PlainText);
  label->setText(Q(text));
  label->setWordWrap(false);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  row->addWidget(label, 1);
  // A line that does not fit the screen is broken there.
  const int widest = std::max(Screen::Width() - used - 16, 100);
  // Only a line wider than the limit switches on wrapping, so shorter texts keep one line per line
  // of text.
  if (label->sizeHint().width() > widest) {
    label->setWordWrap(true);
    label->setFixedWidth(widest);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box.get());
  buttons->setCenterButtons(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, box.get(), &QDialog::accept);
  // Lets Escape or the close button dismiss the box as well.
  QObject::connect(buttons, &QDialogButtonBox::rejected, box.get(), &QDialog::reject);
  outer->addWidget(buttons);
  box->adjustSize();
  return box;
}

void ShowMessage(const std::string& text) {
  TForm* prev = Application().BeginModal(true);
  if (messageHook)
    messageHook(text);
  else
    RunBox(text, false, prev);
  Application().EndModal(prev, true);
}

// The error box leaves the window as it was: closing it does not count as a
// return to the window, so a running or finished animation is not restarted
// by a failed save.
void ShowError(const std::string& text) {
  TForm* prev = Application().BeginModal(false);
  if (errorHook)
    errorHook(text);
  else
    RunBox(text, true, prev);
  Application().EndModal(prev, false);
}

bool TSaveDialog::Execute() {
  SaveRequest r{Title, InitialDir, FileName, DefaultExt, Filter};
  TForm* prev = Application().BeginModal(false);
  std::optional<std::string> chosen;
  if (saveHook) {
    chosen = saveHook(r);
  } else {
    // "Bitmap (*.bmp)|*.bmp" -> "Bitmap (*.bmp)"
    QString filter = Q(Filter);
    QStringList parts = filter.split('|');
    QStringList names;
    // Names sit at even positions and patterns at odd ones; a trailing name with no pattern is
    // dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) names << parts[i];
    QFileDialog dlg(prev, Q(Title), Q(InitialDir));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilters(names);
    QString ext = Q(DefaultExt);
    // Both "*.bmp" and ".bmp" become "bmp".
    ext.remove("*.");
    ext.remove('.');
    dlg.setDefaultSuffix(ext);
    dlg.selectFile(Q(FileName));
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) chosen = S(dlg.selectedFiles().first());
  }
  Application().EndModal(prev, false);
  // An empty name, from a hook or the dialog, counts as cancelled, and FileName keeps its old
  // value.
  if (!chosen || chosen->empty()) return false;
  FileName = *chosen;
  return true;
}

}  // namespace classlib
