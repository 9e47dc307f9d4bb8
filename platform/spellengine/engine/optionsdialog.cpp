/*
 * Shows the spelling options dialog from a template, fills its controls from the shared options
 * and saves them when the user presses OK. The Boxes table pairs each check box id with an option
 * bit, and id 1050 with the auto-correct switch, so one loop fills them and another saves them.
 * Three radio buttons stand for the suggestion depths in their enum order. Cancelling returns
 * false and leaves every option as it was.
 */
#include "platform/spellengine/engine/optionsdialog.h"

#include "platform/spellengine/engine/engineoptions.h"
#include "platform/spellengine/engine/host.h"
#include "platform/spellengine/engine/lexicon.h"
#include "platform/spellengine/engine/templates.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace Ssce {

namespace {

using namespace SpellEngine;

struct Box
{
    int id;
    // The order of entries has no effect; each id is matched by value.
    uint32_t option; // 0: auto-correction
};
constexpr Box Boxes[] = {
    {1021, IgnoreCapitalised}, {1028, IgnoreAllCaps}, {1025, IgnoreWithNumbers}, {1044, IgnoreMixedCase},
    {1046, IgnoreDomainNames}, {1022, ReportDoubledWords}, {1041, CaseSensitive}, {1042, PhoneticSuggestions},
    {1045, TypographicalSuggestions}, {1043, SplitWordSuggestions}, {1050, 0},
};
// Indexed by SuggestionDepth: Fast is 1051, Moderate 1052, Thorough 1053.
constexpr int SpeedIds[] = {1051, 1052, 1053};

QString HelpText()
{
    return QCoreApplication::translate("SpellingOptions", "Tick a box to make the spelling check skip those words, or to change how it finds words to offer you.\n\n"
    "Report doubled words finds the same word twice in a row, like \"the the\".\n"
    "Auto correct mends common slips (like \"teh\") without asking.");
}

} // namespace

bool runOptionsDialog(QWidget *parent, const QString &root, const QString &name)
{
    auto dialog = loadTemplate(root, name, parent, {1, 2, 1021, 1028, 1025, 1044, 1046, 1022, 1041, 1042, 1045, 1043, 1050});
    if (!dialog)
        return false;
    EngineOptions &options = EngineOptions::instance();
    for (const Box &b : Boxes)
        control<QCheckBox>(dialog.get(), b.id)->setChecked(b.option ? options.has(b.option) : options.autoCorrect());
    // The list offers only the loaded dictionary's language and cannot be changed here.
    if (auto *language = control<QComboBox>(dialog.get(), 1059)) {
        language->addItem(Lexicon::instance().languageName());
        language->setEnabled(false);
    }
    if (auto *speed = control<QRadioButton>(dialog.get(), SpeedIds[int(options.depth())]))
        speed->setChecked(true);
    QObject::connect(control<QPushButton>(dialog.get(), 1), &QPushButton::clicked, dialog.get(), &QDialog::accept);
    QObject::connect(control<QPushButton>(dialog.get(), 2), &QPushButton::clicked, dialog.get(), &QDialog::reject);
    if (auto *help = control<QPushButton>(dialog.get(), 1055))
        QObject::connect(help, &QPushButton::clicked, dialog.get(),
                         [] { Host::message(HelpText(), 64, QCoreApplication::translate("SpellingOptions", "Options")); });
    if (dialog->exec() != QDialog::Accepted)
        return false;
    // Each setter stores only values that changed, so pressing OK with nothing altered writes
    // nothing.
    for (const Box &b : Boxes) {
        const bool on = control<QCheckBox>(dialog.get(), b.id)->isChecked();
        if (b.option)
            options.set(b.option, on);
        else
            options.setAutoCorrect(on);
    }
    for (int i = 0; i < 3; ++i) {
        auto *speed = control<QRadioButton>(dialog.get(), SpeedIds[i]);
        // When no radio button is checked, the depth stays as it was.
        if (speed && speed->isChecked())
            options.setDepth(SuggestionDepth(i));
    }
    return true;
}

} // namespace Ssce
