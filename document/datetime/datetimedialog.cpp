#include "document/datetime/datetimedialog.h"

#include "platform/richtext/richtextbox.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// The locale's long time format without the time zone Qt adds to it: the
// time of day with seconds, as the desktop shows it.
QString longTimeFormat(const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
    QString plain;
    // Only unquoted parts: a quoted literal may well hold a "t".
    const QStringList parts = format.split(QLatin1Char('\''));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            plain += QLatin1Char('\'');
        plain += i % 2 ? parts[i] : QString(parts[i]).replace(zone, QStringLiteral(" "));
    }
    return plain.trimmed();
}

} // namespace

QStringList DateTimeDialog::dateTimeRows(const Clock &clock, const QLocale &locale)
{
    const Clock now = clock ? clock : Clock(&QDateTime::currentDateTime);
    const QLocale &system = locale; // the story's language (the desktop's locale by default)
    const QLocale english = QLocale::c(); // English month names and AM/PM
    return {
        system.toString(now().date(), QLocale::ShortFormat),
        english.toString(now().date(), QStringLiteral("dd-MMM-yy")),
        system.toString(now().date(), QLocale::LongFormat),
        english.toString(now().time(), QStringLiteral("HH:mm")),
        english.toString(now().time(), QStringLiteral("hh:mm AP")),
        system.toString(now().time(), longTimeFormat(system)),
    };
}

DateTimeDialog::DateTimeDialog(QWidget *owner, RichTextBox &editor, Clock clock, const QLocale &locale)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_editor(&editor)
{
    setObjectName(QStringLiteral("frmDateTime"));
    setWindowTitle(tr("Date & Time"));
    QFont arial = font();
    arial.setFamily(QStringLiteral("Arial"));
    setFont(arial);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstDateTime"));
    m_list->setAccessibleName(tr("Date and time formats"));
    m_list->addItems(dateTimeRows(clock, locale));
    m_list->setCurrentRow(0);
    m_list->setMinimumWidth(m_list->sizeHintForColumn(0) + 4 * m_list->frameWidth()
                            + fontMetrics().averageCharWidth() * 4);
    m_list->setMinimumHeight(m_list->sizeHintForRow(0) * (m_list->count() + 1));

    auto *insert = new QPushButton(tr("Insert"), this);
    insert->setObjectName(QStringLiteral("cmdInsert"));
    insert->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(insert);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_list, cancel);
    setTabOrder(cancel, insert);

    connect(insert, &QPushButton::clicked, this, &DateTimeDialog::insertDateTime);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &DateTimeDialog::insertDateTime);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void DateTimeDialog::insertDateTime()
{
    const QListWidgetItem *row = m_list->currentItem();
    if (row && m_editor) {
        // The row, with a space in front where it would run on from the
        // word before; one undo step, apart from the typing before it.
        m_editor->insertWord(row->text());
    }
    accept();
}
