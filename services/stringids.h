#pragma once
// Numbers of the program's string table (services/resstring.cpp), by meaning.
// A text with a %1 takes an argument (resString(id).arg(...)).
namespace StringId {
enum : int {
    AboutTitle = 430,           // "About %1", the About box's title
    VersionLine = 431,          // "Version: %1"
    Tagline = 432,              // "An easy-to-use Word Processor"
    CreditProgram = 433,
    CreditPublisher = 434,
    CreditSpelling = 438,
    CloseDialogsFirst = 450,    // a file handed over while a dialog is open
    UnknownError = 451,         // "An unknown error occured: %1", the number
    OpenDocumentFilter = 452,   // all text, rich text, plain text
    PictureFiles = 455,
    ExportTitle = 582,
    ExportFilter = 583,
    SaveDocumentFilter = 584,
    WordBankFilter = 585,
    SaveAsTitle = 1007,
    UntitledCaption = 1008,     // "Untitled:%1", the slot number
};
} // namespace StringId
