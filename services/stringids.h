#pragma once
// Numbers of the program's string table (resources/strings.tsv), by meaning.
namespace StringId {
enum : int {
    AboutPrefix = 430,          // "About "
    VersionPrefix = 431,        // "Version: "
    Tagline = 432,              // "An easy-to-use Word Processor"
    CreditProgram = 433,
    CreditPublisher = 434,
    CreditSpelling = 438,
    CloseDialogsFirst = 450,    // a file handed over while a dialog is open
    UnknownError = 451,         // "An unknown error occured: " and the number
    PictureFiles = 455,
    FirstToolbarTip = 551,      // tooltips 551 to 569, one per toolbar button
    ExportTitle = 582,
    WordBankFilter = 585,
    SaveAsTitle = 1007,
    UntitledPrefix = 1008,      // "Untitled:" before the slot number
};
} // namespace StringId
