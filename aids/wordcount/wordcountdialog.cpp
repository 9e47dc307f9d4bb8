#include "aids/wordcount/wordcountdialog.h"

#include "aids/wordcount/wordcounter.h"
#include "platform/richtext/richtextbox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

WordCountDialog::WordCountDialog(QWidget *frame, std::function<RichTextBox *()> activeEditor)
    : QDialog(frame, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_activeEditor(std::move(activeEditor))
{
    setObjectName(QStringLiteral("frmWordCount"));
    setWindowTitle(tr("Word Count"));
    setModal(false);

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblNoOfWords"));
    QFont arial = m_label->font();
    arial.setFamily(QStringLiteral("Arial"));
    m_label->setFont(arial);
    m_label->setMinimumWidth(m_label->fontMetrics().averageCharWidth() * 30);
    m_label->setMinimumHeight(m_label->fontMetrics().height() * 2);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    // OK is also the cancel button: Esc reaches reject(), which closes as OK does.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool WordCountDialog::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        count();
    return handled;
}

int WordCountDialog::count()
{
    if (m_counting) // the events let through below may activate us again
        return -1;
    m_counting = true;
    m_label->setText(tr("Counting Words..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Once, so that the label and the hourglass are drawn before the work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // Asked after the events ran: the document may have closed meanwhile.
    RichTextBox *editor = m_activeEditor ? m_activeEditor() : nullptr;
    const int count = editor ? countWords(editor->document()->toPlainText()) : 0;

    QApplication::restoreOverrideCursor();
    m_label->setText(tr("No of words: %1").arg(count));
    m_counting = false;
    return count;
}
