// Loading, embedding and choosing the pictures of objects.
#include "render/pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <utility>
#include <vector>

#include "render/textures.h"

namespace varn3d {
namespace {

// Swallows every message. EnsureObjectPicture uses it when the source has no messenger.
class QuietMessenger : public Messenger {
  public:
    void Show(MessageId) override {}
};

// Any change to the payload type, the payload's hash, the file name, the folder or Invert gives a
// new key, and that forces a reload. Fields are joined by the 0x1f separator. Invert is included
// because it changes key transparency for image objects.
std::string PictureKey(TmyObject& o, const std::string& folder) {
    return o.Image.Type + '\x1f' + std::to_string(std::hash<std::string>{}(o.Image.Hex)) + '\x1f' +
           PictureFileName(o) + '\x1f' + folder +
           (o.Invert ? "\x1f"
                       "opaque"
                     : "");
}

bool IsImageObject(const TmyObject& o) { return o.Kind == Kind::Text && o.SubKind == 2; }

// Colour keying is used everywhere except on an image object with Invert set, which is drawn
// opaque.
bool KeyTransparent(const TmyObject& o) { return !(IsImageObject(o) && o.Invert); }

// Nullopt only when the file cannot be opened. A readable empty file gives an empty vector.
std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray data = file.readAll();
    return std::vector<uint8_t>(data.begin(), data.end());
}

// For example, "a/Sun.tar.png" gives ".PNG". A name without a suffix gives an empty string.
std::string Extension(const std::string& path) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix();
    return suffix.isEmpty() ? std::string() : "." + suffix.toUpper().toStdString();
}

// Every error other than TooLarge is reported as unreadable.
MessageId MessageFor(PictureError error) {
    return error == PictureError::TooLarge ? MessageId::PictureTooLarge
                                           : MessageId::PictureUnreadable;
}

// Decodes and uploads; on any failure the message is shown and the old texture stays.
bool MakeRowTexture(ObjectTable& table, int row, GlObjects& gl, const std::vector<uint8_t>& bytes,
                    const std::string& type, Messenger& messenger) {
    const DecodedPicture picture = DecodePicture(bytes, type);
    if (picture.Error != PictureError::None) {
        messenger.Show(MessageFor(picture.Error));
        return false;
    }
    TmyObject& o = table[row];
    RowGl& names = gl[row];
    // The row's current texture name is passed in. The row's names, extent and pixel size are
    // overwritten only after a non-zero name comes back, so any failure leaves them as they were.
    const TextureInfo info = MakeTexture(picture.Image, KeyTransparent(o), names.ImageTex);
    if (info.Name == 0) {
        messenger.Show(MessageId::PictureUnreadable);
        return false;
    }
    names.ImageTex = info.Name;
    names.ImageTexS = info.S;
    names.ImageTexT = info.T;
    o.TagPixW = info.PixW;
    o.TagPixH = info.PixH;
    // Image objects take the picture's pixel size as their drawn width (z) and height (w).
    if (IsImageObject(o)) {
        o.Pos.z = float(info.PixW);
        o.Pos.w = float(info.PixH);
    }
    return true;
}

}  // namespace

std::string& PictureFileName(TmyObject& object) {
    // The const_cast is valid because the object is non-const. The field choice lives only in the
    // const overload.
    return const_cast<std::string&>(PictureFileName(std::as_const(object)));
}

const std::string& PictureFileName(const TmyObject& object) {
    return object.Kind == Kind::FunctionSurface ? object.Strs[3] : object.Strs[0];
}

std::optional<std::string> ResolvePictureFile(const std::string& folder, const std::string& name) {
    QString fileName = QString::fromStdString(name);
    // For example, "C:\Pics\Sun.PNG" becomes "C:/Pics/Sun.PNG", and the last section, "Sun.PNG",
    // is kept. A trailing separator leaves an empty name, which gives nullopt.
    fileName.replace('\\', '/');
    fileName = fileName.section('/', -1);
    if (fileName.isEmpty()) return std::nullopt;
    const QDir dir(QString::fromStdString(folder));
    // The exact name is tried first. After that, a case-insensitive scan lets "Sun.PNG" find
    // "sun.png" on case-sensitive file systems, and the first match in list order wins.
    if (QFileInfo(dir.filePath(fileName)).isFile()) return dir.filePath(fileName).toStdString();
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0) {
            return dir.filePath(entry).toStdString();
        }
    }
    return std::nullopt;
}

std::optional<std::string> MissingPictureFile(const ObjectTable& table, const std::string& folder) {
    // Rows from kFirstObjectRow through LastRow inclusive.
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        const TmyObject& o = table[row];
        const bool filled = o.Kind == Kind::Plane || o.Kind == Kind::Solid ||
                            o.Kind == Kind::Surface || o.Kind == Kind::FunctionSurface;
        // Image objects show their picture whatever Invert is. Filled kinds show it only with
        // Invert on.
        const bool showsPicture = IsImageObject(o) || (filled && o.Invert);
        const std::string& name = PictureFileName(o);
        // Rows with an embedded payload are skipped because the payload stands in for an absent
        // file.
        if (!o.Alive() || !showsPicture || name.empty() || !o.Image.Type.empty()) continue;
        if (!ResolvePictureFile(folder, name)) return name;
    }
    return std::nullopt;
}

PictureLoad LoadObjectPicture(ObjectTable& table, int row, GlObjects& gl,
                              const std::string& documentFolder, Messenger& messenger) {
    TmyObject& o = table[row];
    const std::string name = PictureFileName(o);
    if (!name.empty()) {
        // A file found beside the document takes precedence over the payload. If that file cannot
        // be read or decoded, the result is Failed and the payload is not tried.
        if (const auto path = ResolvePictureFile(documentFolder, name)) {
            const auto bytes = ReadBytes(*path);
            if (bytes && MakeRowTexture(table, row, gl, *bytes, Extension(*path), messenger)) {
                return PictureLoad::Loaded;
            }
            return PictureLoad::Failed;
        }
    }
    // Without a payload, a row naming no file has no picture, and a row naming a file that was not
    // found is Missing.
    if (o.Image.Type.empty()) return name.empty() ? PictureLoad::NoPicture : PictureLoad::Missing;
    // A payload stays usable when its file has gone.
    const auto bytes = HexDecode(o.Image.Hex);
    if (!bytes) {
        messenger.Show(MessageId::PictureUnreadable);
        return PictureLoad::Failed;
    }
    return MakeRowTexture(table, row, gl, *bytes, o.Image.Type, messenger) ? PictureLoad::Loaded
                                                                           : PictureLoad::Failed;
}

void EnsureObjectPicture(ObjectTable& table, int row, GlObjects& gl, const PictureSource& source) {
    // The key is computed from the row as it stands now, before any load.
    const std::string key = PictureKey(table[row], source.Folder);
    if (gl[row].ImageKey == key) return;
    // Kept even when the picture fails, so a broken picture is reported once, not per frame.
    gl[row].ImageKey = key;
    QuietMessenger quiet;
    // Messages go to the source's messenger when it has one, and are otherwise dropped.
    LoadObjectPicture(table, row, gl, source.Folder,
                      source.Messages != nullptr ? *source.Messages : quiet);
}

bool SetObjectPicture(ObjectTable& table, int row, GlObjects& gl, const std::string& path,
                      Messenger& messenger) {
    // The type comes from the path's extension and must be one PictureType accepts before anything
    // is decoded.
    const std::string type = Extension(path);
    const auto bytes = ReadBytes(path);
    if (!PictureType(type) || !bytes) {
        messenger.Show(MessageId::PictureUnreadable);
        return false;
    }
    // Nothing below runs unless the texture was made, so a failed decode leaves the name, the
    // payload and the colours untouched.
    if (!MakeRowTexture(table, row, gl, *bytes, type, messenger)) return false;
    TmyObject& o = table[row];
    // Both name slots are cleared first, so after a kind change no stale name is left in the slot
    // the row no longer uses.
    o.Strs[0].clear();
    o.Strs[3].clear();
    // Only the file name is stored, without its folder. It is later resolved against the document
    // folder.
    PictureFileName(o) = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
    o.Image.Type = type;
    // The payload is encoded from the same bytes just decoded. The changed type and payload give a
    // new key, so the next EnsureObjectPicture reloads.
    o.Image.Hex = HexEncode(*bytes);
    if (!IsImageObject(o)) o.Invert = true;
    o.Color = o.ColorB = TColor{1, 1, 1, 1};
    return true;
}

}  // namespace varn3d
