#pragma once
// The clip-art gallery. For children it shows the pictures chosen for them,
// by category, each with its label written whole under it; a search box
// finds them by label and by simpler words ("kitten" finds a cat). Behind
// the teacher's password, "More pictures" shows the whole collection by
// folder, each picture under its title. Where no picture of the children's
// gallery is installed (a school's own folder), the whole collection is
// shown. Double-click or Insert chooses a picture; Cancel chooses none. The
// window always fits the screen's free area.
#include "platform/clipart/clipartcatalogue.h"

#include <QDialog>
#include <functional>
#include <optional>

class ClipArtIndex;
class ClipArtModel;
class ClipLabelDelegate;
class QLineEdit;
class QLabel;
class QListView;
class QListWidget;
class QPushButton;

struct ClipArtGalleryOptions
{
    QString cacheFolder{};  // where thumbnails are kept; empty: the user's cache folder
    bool bigText = false;   // big buttons: larger labels, pictures and buttons
    // Asks for the teacher's password before the whole collection is shown;
    // without it there is no "More pictures" button.
    std::function<bool(QWidget *owner)> askTeacher{};
    const ClipArtIndex *index = nullptr; // the children's gallery; null: the one in the program
};

class ClipArtDialog : public QDialog
{
    Q_OBJECT
public:
    // collection: the clip-art folder.
    explicit ClipArtDialog(const QString &collection, QWidget *parent = nullptr, ClipArtGalleryOptions options = {});
    ~ClipArtDialog() override;

    // The picture chosen: its file and its name (its label in the gallery).
    struct Choice
    {
        QString path;
        QString name;
    };
    // Shows the gallery modally (or takes the test script's answer) and
    // returns the chosen clip; no value on Cancel.
    static std::optional<Choice> chooseClip(const QString &collection, QWidget *owner,
                                            ClipArtGalleryOptions options = {});

    QString selectedPath() const;
    QString selectedName() const;
    ClipArtModel *model() const { return m_model; }
    // True while the whole collection is shown rather than the children's gallery.
    bool showsWholeCollection() const { return m_whole; }
    // Children's labels are wrapped onto at most this many lines (titles are
    // cut after it): the cells are made wide enough for every label's words.
    int labelLines() const;

    // "More pictures": asks for the teacher's password, then shows the
    // whole collection; pressed again, back to the children's pictures.
    void showMorePictures();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showFolder(int row);
    void search(const QString &text);
    void updateInsert();
    // Says when the search found nothing, with the words it might have meant.
    void tellNothingFound();
    void showCatalogue(ClipArtCatalogue catalogue, bool whole);
    // Shrinks and moves the window, its frame included, into the screen's free area.
    void fitToScreen();

    QString m_collection;
    ClipArtGalleryOptions m_options;
    ClipArtCatalogue m_children; // the children's gallery of this collection
    bool m_whole = false;
    ClipArtModel *m_model = nullptr;
    ClipLabelDelegate *m_delegate = nullptr;
    QLineEdit *m_search = nullptr;
    QListWidget *m_folders = nullptr;
    QListView *m_clips = nullptr;
    QPushButton *m_insert = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_more = nullptr;
    // Shown when a search finds nothing: it says so and offers near words.
    static constexpr int NearWordCount = 3;
    QWidget *m_nothing = nullptr;
    QLabel *m_nothingText = nullptr;
    QList<QPushButton *> m_nearWords;
};
