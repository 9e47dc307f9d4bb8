#pragma once
// The page a document is laid out on, in twips: the sheet, its margins and
// the width of a text line (the sheet less the side margins).
struct PageGeometry
{
    // A4 portrait with 1.5 cm margins: the page when no printer says otherwise.
    static constexpr int A4Width = 11906;
    static constexpr int A4Height = 16838;
    static constexpr int DefaultMargin = 850;

    int leftMargin = DefaultMargin;
    int rightMargin = DefaultMargin;
    int topMargin = DefaultMargin;
    int bottomMargin = DefaultMargin;
    int pageWidth = A4Width;
    int pageHeight = A4Height;
    int lineWidth = A4Width - 2 * DefaultMargin;

    bool operator==(const PageGeometry &) const = default;
};
