#pragma once
// The font dialog: a font's family, style (regular, italic, bold, bold
// italic), size, underline and strikethrough, and its colour, with a sample.
// Each part may be left unset: a selection that holds several fonts or sizes
// shows that part blank, and it stays unset, so left alone, unless the user
// picks a value for it. Family names are shown and given back as the user
// knows them, without foundry tags. Enter is OK.
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QList>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class FontDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FontDialog(QWidget *parent = nullptr);

    // What the dialog shows, and after OK what the user left or chose; an
    // empty part is unset.
    struct Choice
    {
        std::optional<QString> family;
        std::optional<double> size; // points
        std::optional<bool> bold, italic, underline, strikeOut;
        std::optional<QColor> color;
    };
    void setChoice(const Choice &choice);
    Choice choice() const;

    // The whole font at once (every part set).
    void setCurrentFont(const QFont &font);
    QFont currentFont() const;
    void setColor(const QColor &color);
    QColor color() const { return m_color.value_or(QColor(Qt::black)); }
    // Offer underline, strikethrough and colour (the dialog's "effects").
    void setEffectsVisible(bool visible);
    void setScalableOnly(bool scalableOnly);

    // The colours offered as buttons.
    static QList<QColor> swatchColors();
    // The colour as a child names it: a swatch's own name, or the nearest
    // plain colour word, "light" or "dark" when it is much lighter or darker.
    static QString colourName(const QColor &colour);
    // The styles offered, in order: regular, italic, bold, bold italic.
    static QStringList styleNames();
    // The sizes offered in the list (any other can be typed).
    static QList<int> listedSizes();

private:
    void fillFamilies(const QString &keep);
    void familyEdited(const QString &text);
    void sizeEdited(const QString &text);
    void showStyle();
    void showSize();
    void showColor();
    void updateSample();
    void chooseOtherColor();

    QLineEdit *m_familyEdit;
    QListWidget *m_families;
    QListWidget *m_styles;
    QLineEdit *m_sizeEdit;
    QListWidget *m_sizes;
    QGroupBox *m_effects;
    QCheckBox *m_underline;
    QCheckBox *m_strikeOut;
    QGroupBox *m_colorBox;
    QButtonGroup *m_swatches;
    QPushButton *m_other;
    QLabel *m_sample;
    bool m_scalableOnly = false;

    std::optional<bool> m_bold, m_italic;
    std::optional<double> m_size;
    std::optional<QColor> m_color;
};
