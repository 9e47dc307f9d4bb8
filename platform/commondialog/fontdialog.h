#pragma once
// The font dialog: Qt's font chooser (name, size, style, underline,
// strikethrough) with a row of colours beside it, since QFontDialog has none.
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QList>

class QAbstractButton;
class QButtonGroup;
class QFontDialog;
class QGroupBox;

class FontDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FontDialog(QWidget *parent = nullptr);

    void setCurrentFont(const QFont &font);
    QFont currentFont() const;
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    // Offer underline, strikethrough and colour (the dialog's "effects").
    void setEffectsVisible(bool visible);
    void setScalableOnly(bool scalableOnly);

    // The colours offered as buttons.
    static QList<QColor> swatchColors();

private:
    void chooseOtherColor();

    QFontDialog *m_fonts;
    QGroupBox *m_colorBox;
    QButtonGroup *m_swatches;
    QAbstractButton *m_other;
    QColor m_color = Qt::black;
};
