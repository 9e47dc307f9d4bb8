#pragma once
// Small helpers shared by the command tests.
#include "document/frmdocument.h"
#include "document/ruler.h"
#include "document/menus.h"
#include "document/toolbar.h"
#include "platform/richtext/richtextbox.h"

#include <QAction>

inline QAction *button(frmDocument *doc, const char *key)
{
    return doc->toolbarButtons()->button(QString::fromLatin1(key));
}

inline QAction *menuItem(frmDocument *doc, const char *menu, int index)
{
    return doc->menus()->item(QString::fromLatin1(menu), index);
}

inline void select(RichTextBox *ed, int start, int length)
{
    ed->setSelStart(start);
    ed->setSelLength(length);
}

// Three paragraphs: "one", "two", "three".
inline void typeThreeParagraphs(RichTextBox *ed)
{
    ed->selectAll();
    ed->setSelText(QStringLiteral("one\ntwo\nthree"));
}
