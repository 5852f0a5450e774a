/*
 * Expands the resource table into one accessor function per row and backs each accessor with a
 * lazy lookup in the resource store. Pictures and sounds are loaded on first use and kept in
 * global slots indexed by table row, while cursors are loaded on every call. Before a picture is
 * stored, its equation's plain text is looked up by accessor name and attached to the image.
 * Emptying the slots makes the accessors load again.
 */
#include "model/resources.h"

#include "platform/resourcestore.h"
#include "platform/sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <array>
#include <memory>

namespace res {

namespace {

// A row's index is its position in the table, so about is 0 and apptitle is 1, and itemCount ends
// up as the row count. The store number cannot serve as index: 168 belongs to about, viewcopy and
// handgrab alike.
enum Index {
#define KW_RES_INDEX(name, kind, number) idx_##name,
    KW_RESOURCE_TABLE(KW_RES_INDEX)
#undef KW_RES_INDEX
        itemCount
};

#define KW_RES_KIND_PICTURE Kind::Picture
#define KW_RES_KIND_ICON Kind::Icon
#define KW_RES_KIND_CURSOR Kind::Cursor
#define KW_RES_KIND_SOUND Kind::Sound
#define KW_RES_ROW(name, kind, number) Item{#name, KW_RES_KIND_##kind, number},
constexpr std::array<Item, itemCount> kTable{KW_RESOURCE_TABLE(KW_RES_ROW)};
#undef KW_RES_ROW

// Both arrays span the whole table, so one index fits everywhere; a row fills at most one of the
// two, and a cursor row neither.
std::array<std::unique_ptr<QImage>, itemCount> g_pictures;
std::array<std::unique_ptr<kw::Sound>, itemCount> g_sounds;
bool g_soundsClearRegistered = false;

// A sound's player belongs to the audio system of the running application, so the sound slots
// are emptied as the application object goes; pictures outlive it harmlessly.
void soundsClear() {
    for (auto& s : g_sounds)
        s.reset();
    // Lets the next sound load register the routine again if another application object is created
    // later.
    g_soundsClearRegistered = false;
}

// The key under which a picture carries its words.
const QString kTextKey = QStringLiteral("Description");

// Accessor name -> the given column (2: TeX, 3: plain text) of the equation table's "number,
// accessor, TeX, plain text" rows.
QHash<QString, QString> equationTexts(int column) {
    QHash<QString, QString> texts;
    QFile file(QStringLiteral(":/text/equations.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return texts;
    while (!file.atEnd()) {
        // Trimming also removes tabs at either end, so a row whose first or last column is empty
        // falls short of four columns and is skipped.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList cols = line.split(u'\t');
        if (cols.size() == 4) texts.insert(cols.at(1), cols.at(column));
    }
    return texts;
}

const QImage* pictureAt(Index i) {
    std::unique_ptr<QImage>& slot = g_pictures[i];
    if (!slot) {
        QImage image = kw::pictureLoad(kTable[i].number, kTable[i].kind == Kind::Icon);
        const QString text = equationTextGet(kTable[i].name);
        if (!text.isEmpty()) image.setText(kTextKey, text);
        // A null image is never stored, so a failed load is tried again on the next call.
        if (!image.isNull()) slot = std::make_unique<QImage>(std::move(image));
    }
    return slot.get();
}

kw::Sound* soundAt(Index i) {
    std::unique_ptr<kw::Sound>& slot = g_sounds[i];
    if (!slot) {
        slot = kw::soundLoad(kTable[i].number);
        // Registration happens only during a load, so the application object must exist by then;
        // the flag keeps the routine from being added twice.
        if (slot && !g_soundsClearRegistered && QCoreApplication::instance()) {
            qAddPostRoutine(soundsClear);
            g_soundsClearRegistered = true;
        }
    }
    return slot.get();
}

std::optional<QCursor> cursorAt(Index i) {
    return kw::cursorLoad(kTable[i].number);
}

} // namespace

std::span<const Item> table() {
    return kTable;
}

// The table is parsed once, on the first call, and an unlisted name gives an empty string.
QString equationTextGet(const char* name) {
    static const QHash<QString, QString> texts = equationTexts(3);
    return texts.value(QString::fromLatin1(name));
}

QString equationTexGet(const char* name) {
    static const QHash<QString, QString> texts = equationTexts(2);
    return texts.value(QString::fromLatin1(name));
}

QString pictureTextGet(const QImage& picture) {
    return picture.text(kTextKey);
}

const char* storeKindName(Kind kind) {
    switch (kind) {
    case Kind::Picture:
    case Kind::Icon:
        return "picture";
    case Kind::Cursor:
        return "cursor";
    case Kind::Sound:
        return "sound";
    }
    return "";
}

bool slotFilled(std::size_t row) {
    // The range check comes first, so a row past the end never indexes the slots.
    return row < kTable.size() && (g_pictures[row] || g_sounds[row]);
}

// Pointers handed out earlier dangle after this. The registration flag stays untouched, because
// the post routine is still registered.
void slotsClear() {
    for (auto& p : g_pictures)
        p.reset();
    for (auto& s : g_sounds)
        s.reset();
}

#define KW_RES_DEFINE_PICTURE(name)                                                                          \
    const QImage* name() {                                                                                   \
        return pictureAt(idx_##name);                                                                        \
    }
#define KW_RES_DEFINE_ICON(name) KW_RES_DEFINE_PICTURE(name)
#define KW_RES_DEFINE_CURSOR(name)                                                                           \
    std::optional<QCursor> name() {                                                                          \
        return cursorAt(idx_##name);                                                                         \
    }
#define KW_RES_DEFINE_SOUND(name)                                                                            \
    kw::Sound* name() {                                                                                      \
        return soundAt(idx_##name);                                                                          \
    }
// Pastes the kind onto the macro name, so X(iconaxes, ICON, 260) becomes iconaxes() returning
// pictureAt(idx_iconaxes).
#define KW_RES_DEFINE(name, kind, number) KW_RES_DEFINE_##kind(name)
KW_RESOURCE_TABLE(KW_RES_DEFINE)

const char* pictureNameGet(const QImage* (*accessor)()) {
    if (!accessor) return nullptr;
#define KW_RES_NAME_PICTURE(name)                                                                            \
    if (accessor == &name) return #name;
#define KW_RES_NAME_ICON(name) KW_RES_NAME_PICTURE(name)
// Cursor and sound accessors have other function types and could not be compared with the
// argument, so their rows expand to nothing.
#define KW_RES_NAME_CURSOR(name)
#define KW_RES_NAME_SOUND(name)
#define KW_RES_NAME(name, kind, number) KW_RES_NAME_##kind(name)
    KW_RESOURCE_TABLE(KW_RES_NAME)
#undef KW_RES_NAME
#undef KW_RES_NAME_PICTURE
#undef KW_RES_NAME_ICON
#undef KW_RES_NAME_CURSOR
#undef KW_RES_NAME_SOUND
    return nullptr;
}

} // namespace res
