/*
 * Maps the program's string numbers to English texts and returns them translated in the
 * "StringTable" context. Some entries carry a %1 for the caller to fill, and the filter entries
 * put "|" between a description and its pattern.
 */
#include "services/resstring.h"

#include "services/stringids.h"

#include <QCoreApplication>

namespace {

// One row of the table: the number from stringids.h and the untranslated text, which
// QT_TRANSLATE_NOOP only marks for the translation tools.
struct TableString
{
    int id;
    const char *text;
};

// The program's numbered texts, in English; shown in the language of the
// windows. Numbers that files and tests know are kept.
constexpr TableString Table[] = {
    {StringId::AboutTitle, QT_TRANSLATE_NOOP("StringTable", "About %1")},
    {StringId::VersionLine, QT_TRANSLATE_NOOP("StringTable", "Version: %1")},
    {StringId::Tagline, QT_TRANSLATE_NOOP("StringTable", "An easy-to-use Word Processor")},
    {StringId::CreditProgram, QT_TRANSLATE_NOOP("StringTable", "Written by the Penwhirl developers")},
    {StringId::CreditPublisher, QT_TRANSLATE_NOOP("StringTable", "Published by Barvosk Soft")},
    {StringId::CreditSpelling, QT_TRANSLATE_NOOP("StringTable", "Spelling checked with Hunspell and its dictionaries")},
    {StringId::CloseDialogsFirst,
     QT_TRANSLATE_NOOP("StringTable", "You must close any dialog boxes before opening another file")},
    {StringId::UnknownError, QT_TRANSLATE_NOOP("StringTable", "An unknown error occured: %1")},
    {StringId::OpenDocumentFilter,
     QT_TRANSLATE_NOOP("StringTable", "All Text Files|*.txt;*.rtf|Rich Text Files|*.rtf|Text Files|*.txt")},
    {StringId::PictureFiles, QT_TRANSLATE_NOOP("StringTable", "Picture Files")},
    {StringId::ExportTitle, QT_TRANSLATE_NOOP("StringTable", "Export Text")},
    {StringId::ExportFilter, QT_TRANSLATE_NOOP("StringTable", "Text Documents (*.txt)|*.txt")},
    {StringId::SaveDocumentFilter, QT_TRANSLATE_NOOP("StringTable", "Rich Text Documents (*.rtf)|*.rtf")},
    {StringId::WordBankFilter, QT_TRANSLATE_NOOP("StringTable", "Word Banks (*.txt)|*.txt")},
    {StringId::SaveAsTitle, QT_TRANSLATE_NOOP("StringTable", "Save As")},
    {StringId::UntitledCaption, QT_TRANSLATE_NOOP("StringTable", "Untitled:%1")},
};

} // namespace

// Searches the table from the top and returns the first row with the same number, translated at
// the time of the call.
QString resString(int id)
{
    for (const TableString &entry : Table)
        if (entry.id == id)
            return QCoreApplication::translate("StringTable", entry.text);
    // The fallback text is not translated, so it reads "ERROR" in every language.
    return QStringLiteral("ERROR");
}
