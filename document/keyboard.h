#pragma once
// The document window sees the editor's keys first: Ctrl+C alone is thrown
// away, and Insert switches between inserting and overwriting.
#include <QObject>

class QKeyEvent;
class RichTextBox;

class DocumentKeys : public QObject
{
    Q_OBJECT
public:
    DocumentKeys(RichTextBox *editor, QObject *parent);

    // True for the key presses that never reach the editor.
    static bool discards(const QKeyEvent &event);

signals:
    void overwriteChanged(bool overwrite);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RichTextBox *m_editor;
};
