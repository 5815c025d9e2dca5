// Texture sizes, the colour key, hexadecimal payloads, in-memory decoding and the
// failures that must leave an object's old picture in place.
#include "render/textures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <string>
#include <vector>

#include "document/kinds.h"
#include "render/pictures.h"
#include "render/render_support.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

// The image is encoded in memory through a QBuffer, in the format QImage::save is given, and no
// file is written.
std::vector<uint8_t> Encode(const QImage& image, const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return std::vector<uint8_t>(data.begin(), data.end());
}

QImage Solid(int w, int h, QColor color) {
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(color);
    return image;
}

// A small bitmap whose header claims 5000 × 10 pixels: it must be refused from the
// header, before any pixel memory is allocated.
std::vector<uint8_t> HugeBitmap() {
    std::vector<uint8_t> bytes = Encode(Solid(10, 10, Qt::blue), "BMP");
    // In the well-known BMP header, the four bytes from offset 18 hold the little-endian width.
    // Overwriting them changes only the claimed size, while the file keeps its 10 × 10 pixel data.
    bytes[18] = 0x88, bytes[19] = 0x13, bytes[20] = 0, bytes[21] = 0;
    return bytes;
}

TEST(Textures, SidesArePowersOfTwoStrictlyAbove) {
    struct Case {
        int N, Side;
    };
    // Each side is the smallest power of two strictly above n, capped at 4096: 2 gives 4, 2048
    // gives 4096, and 5000 is held at 4096.
    const Case cases[] = {{1, 2},     {2, 4},       {30, 32},     {100, 128},
                          {256, 512}, {2047, 2048}, {2048, 4096}, {5000, 4096}};
    for (const Case& c : cases) EXPECT_EQ(TextureSize(c.N, 1).Width, c.Side) << c.N;
}

TEST(Textures, PayloadRoundTrip) {
    EXPECT_EQ(HexEncode({0x00, 0xAB, 0x10}), "00AB10");
    // Lower-case digits are accepted, an odd trailing digit is dropped, and any non-hex character
    // makes the whole decode fail.
    EXPECT_EQ(HexDecode("00ab10"), (std::vector<uint8_t>{0x00, 0xAB, 0x10}));
    EXPECT_EQ(HexDecode("00AB1"), (std::vector<uint8_t>{0x00, 0xAB}));  // odd tail ignored
    EXPECT_FALSE(HexDecode("00ZZ"));
    EXPECT_FALSE(HexDecode("0G"));
}

TEST(Textures, OnlyTheFourPictureTypes) {
    // The extension must start with a dot and is returned upper-cased; other types, and names
    // without the dot, give nothing.
    EXPECT_EQ(PictureType(".jpg"), ".JPG");
    EXPECT_EQ(PictureType(".Png"), ".PNG");
    for (const char* bad : {".TIF", "", "JPG", ".SVG"}) EXPECT_FALSE(PictureType(bad)) << bad;
}

TEST(Textures, DecodeChecksTypeAndSizeFirst) {
    testing::EnsureGuiApplication();
    const std::vector<uint8_t> png = Encode(Solid(8, 4, Qt::red), "PNG");
    struct Case {
        std::vector<uint8_t> Bytes;
        const char* Type;
        PictureError Error;
    };
    const std::vector<uint8_t> jpeg = Encode(Solid(8, 4, Qt::red), "JPG");
    const std::vector<uint8_t> huge = HugeBitmap();
    // The declared type is checked before the bytes: a good PNG declared as ".TIF" fails as
    // UnknownType. Bytes that do not match their declared type, truncated headers and junk are
    // Unreadable, and an oversized header is TooLarge. The Image is null exactly when there is an
    // error.
    const Case cases[] = {
        {png, ".PNG", PictureError::None},
        {jpeg, ".JPG", PictureError::None},
        {Encode(Solid(8, 4, Qt::red), "BMP"), ".BMP", PictureError::None},
        {jpeg, ".PNG", PictureError::Unreadable},  // not even the start of a PNG
        {{0x89, 'P', 'N'}, ".PNG", PictureError::Unreadable},
        {png, ".TIF", PictureError::UnknownType},
        {{1, 2, 3, 4, 5}, ".PNG", PictureError::Unreadable},
        {huge, ".BMP", PictureError::TooLarge},
    };
    for (const Case& c : cases) {
        const DecodedPicture d = DecodePicture(c.Bytes, c.Type);
        EXPECT_EQ(d.Error, c.Error) << c.Type;
        EXPECT_EQ(d.Image.isNull(), c.Error != PictureError::None);
    }
}

TEST(Textures, KeyColourTurnsTransparentUnlessOpaque) {
    QImage image = Solid(3, 2, Qt::white);
    image.setPixelColor(1, 0, Qt::red);  // top row, middle
    for (const bool key : {true, false}) {
        const std::vector<uint8_t> texels = TextureTexels(image, key);
        // A 3 × 2 picture pads to a 4 × 4 RGBA texture, because each side goes strictly above: 3
        // gives 4 and 2 gives 4. Rows are stored bottom-up, so texel 0 is the picture's
        // bottom-left pixel, and that white pixel is the key.
        ASSERT_EQ(texels.size(), size_t(4 * 4 * 4));
        EXPECT_EQ(texels[3], key ? 0 : 255);  // bottom-left pixel is the key
        // Picture row 0 of 2 lands in texel row 1, so the red pixel at column 1 starts at byte
        // (1·4 + 1)·4 = 20. It stays opaque whether or not the key is used.
        const size_t topMiddle = (1 * 4 + 1) * 4;
        EXPECT_EQ(texels[topMiddle], 255);
        EXPECT_EQ(texels[topMiddle + 1], 0);
        EXPECT_EQ(texels[topMiddle + 3], 255);
        EXPECT_EQ(texels[(0 * 4 + 3) * 4 + 3], 0);  // outside the picture: clear white
    }
}

// This is one picture object of kind 10, subkind 2. The destructor frees its textures so they do
// not outlive the test on the shared context.
struct PictureFixture {
    ObjectTable Table;
    GlObjects Gl{kTableRows};
    testing::RecordingMessenger Messages;
    int Row = 0;
    PictureFixture() {
        testing::SharedContext();
        Row = testing::AddObject(Table, 10, 2);
    }
    ~PictureFixture() { Gl.DeleteAll(); }
    void Embed(const std::vector<uint8_t>& bytes, const char* type) {
        Table[Row].Image.Type = type;
        Table[Row].Image.Hex = HexEncode(bytes);
    }
};

TEST(Pictures, EmbeddedPayloadMakesTheTextureAndPictureSize) {
    PictureFixture f;
    f.Embed(Encode(Solid(100, 30, Qt::green), "PNG"), ".PNG");
    // The folder does not exist, so the picture can only come from the embedded payload.
    EXPECT_EQ(LoadObjectPicture(f.Table, f.Row, f.Gl, "/nonexistent", f.Messages),
              PictureLoad::Loaded);
    EXPECT_NE(f.Gl[f.Row].ImageTex, 0u);
    // The 100 × 30 picture sits in a 128 × 32 texture, so S = 100/128 = 0.78125 and T = 30/32 =
    // 0.9375. The picture's width and height go to Pos.z and Pos.w.
    EXPECT_FLOAT_EQ(f.Gl[f.Row].ImageTexS, 0.78125f);
    EXPECT_FLOAT_EQ(f.Gl[f.Row].ImageTexT, 0.9375f);
    EXPECT_EQ(f.Table[f.Row].Pos.z, 100);
    EXPECT_EQ(f.Table[f.Row].Pos.w, 30);
    EXPECT_TRUE(f.Messages.Shown.empty());
}

TEST(Pictures, BadPayloadKeepsTheOldTextureAndSaysSo) {
    struct Case {
        std::string Hex;
        const char* Type;
        MessageId Message;
    };
    const Case cases[] = {{"89504ZZ", ".PNG", MessageId::PictureUnreadable},
                          {"0102030405", ".PNG", MessageId::PictureUnreadable},
                          {HexEncode(HugeBitmap()), ".BMP", MessageId::PictureTooLarge}};
    for (const Case& c : cases) {
        PictureFixture f;
        f.Embed(Encode(Solid(4, 4, Qt::red), "PNG"), ".PNG");
        // A good picture is loaded first, so each failure has an old texture to keep. The failure
        // must then report exactly one message.
        ASSERT_EQ(LoadObjectPicture(f.Table, f.Row, f.Gl, "", f.Messages), PictureLoad::Loaded);
        const GLuint old = f.Gl[f.Row].ImageTex;
        f.Table[f.Row].Image.Hex = c.Hex;
        f.Table[f.Row].Image.Type = c.Type;
        EXPECT_EQ(LoadObjectPicture(f.Table, f.Row, f.Gl, "", f.Messages), PictureLoad::Failed);
        EXPECT_EQ(f.Gl[f.Row].ImageTex, old);
        EXPECT_TRUE(glIsTexture(old));
        EXPECT_EQ(f.Messages.Shown, std::vector<MessageId>{c.Message});
    }
}

TEST(Pictures, ANewTextureDeletesTheOneItReplaces) {
    PictureFixture f;
    f.Embed(Encode(Solid(4, 4, Qt::red), "PNG"), ".PNG");
    ASSERT_EQ(LoadObjectPicture(f.Table, f.Row, f.Gl, "", f.Messages), PictureLoad::Loaded);
    const GLuint first = f.Gl[f.Row].ImageTex;
    // The driver may hand the freed name out again; otherwise the old one must be gone.
    f.Embed(Encode(Solid(8, 8, Qt::blue), "BMP"), ".BMP");
    ASSERT_EQ(LoadObjectPicture(f.Table, f.Row, f.Gl, "", f.Messages), PictureLoad::Loaded);
    if (f.Gl[f.Row].ImageTex != first) {
        EXPECT_FALSE(glIsTexture(first));
    }
    // The new 8-pixel width replaces the old 4.
    EXPECT_EQ(f.Table[f.Row].Pos.z, 8);
}

TEST(Pictures, ChosenPictureIsEmbeddedAndSurvivesWithoutItsFile) {
    PictureFixture f;
    const QString dir = QDir::tempPath() + "/varn3d_picture_test";
    QDir().mkpath(dir);
    const QString path = dir + "/Chosen.PNG";
    Solid(5, 6, Qt::yellow).save(path, "PNG");
    ASSERT_TRUE(SetObjectPicture(f.Table, f.Row, f.Gl, path.toStdString(), f.Messages));
    // Only the file name is kept, without its folder, while the type comes from the extension and
    // the bytes are embedded.
    EXPECT_EQ(f.Table[f.Row].Strs[0], "Chosen.PNG");
    EXPECT_EQ(f.Table[f.Row].Image.Type, ".PNG");
    EXPECT_FALSE(f.Table[f.Row].Image.Hex.empty());
    QFile::remove(path);
    // Reopened from another folder: the name finds no file, the payload still serves.
    EXPECT_EQ(LoadObjectPicture(f.Table, f.Row, f.Gl, "/nonexistent", f.Messages),
              PictureLoad::Loaded);
    EXPECT_EQ(f.Table[f.Row].Pos.w, 6);
}

TEST(Pictures, FileNamesResolveAcrossSeparatorsAndCase) {
    const QString dir = QDir::tempPath() + "/varn3d_resolve_test";
    QDir().mkpath(dir);
    QFile file(dir + "/Photo.jpg");
    file.open(QIODevice::WriteOnly);
    file.close();
    // The last part after a backslash is matched case-insensitively. A name ending in a separator
    // has no file part and is not found.
    EXPECT_TRUE(ResolvePictureFile(dir.toStdString(), "C:\\pics\\PHOTO.JPG"));
    EXPECT_TRUE(ResolvePictureFile(dir.toStdString(), "photo.jpg"));
    EXPECT_FALSE(ResolvePictureFile(dir.toStdString(), "other.jpg"));
    EXPECT_FALSE(ResolvePictureFile(dir.toStdString(), "sub\\"));
}

TEST(Pictures, MissingFileIsTheFirstNamedPictureFoundNowhere) {
    const QString dir = QDir::tempPath() + "/varn3d_missing_test";
    // Leftover files from earlier runs are cleared, because the cases below rely on the folder
    // starting empty.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    ObjectTable table;
    auto add = [&](int kind, int subKind, const char* file, bool invert, bool embedded) {
        const int row = testing::AddObject(table, kind, subKind);
        table[row].Strs[kind == Kind::FunctionSurface ? 3 : 0] = file;
        table[row].Invert = invert;
        if (embedded) table[row].Image = {".PNG", "00"};
        return row;
    };
    // Only the two rows after the embedded one can be reported. The first case shows that the
    // Invert-false row, the text row and the embedded row are all passed over.
    add(Kind::Plane, PlaneSub::ThreePoint, "off.png", false, false);  // no picture shown
    add(Kind::Text, TextSub::Text, "text.png", false, false);         // not a picture
    add(Kind::Solid, SolidSub::Sphere, "kept.png", true, true);       // embedded
    add(Kind::Plane, PlaneSub::ThreePoint, "C:\\pics\\Wood.JPG", true, false);
    add(Kind::FunctionSurface, 1, "surface.gif", true, false);
    const struct {
        const char* Present;  // files in the folder
        const char* Missing;  // reported, "" for none
    } cases[] = {
        {"", "C:\\pics\\Wood.JPG"},
        {"wood.jpg", "surface.gif"},
        {"wood.jpg surface.gif", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Present);
        // Files are never removed between cases, so each case adds to the last: the third has both
        // wood.jpg and surface.gif.
        for (const QString& name : QString(c.Present).split(' ', Qt::SkipEmptyParts)) {
            QFile file(dir + "/" + name);
            // Opening for writing creates an empty file, which is closed when the QFile goes out
            // of scope.
            file.open(QIODevice::WriteOnly);
        }
        const auto missing = MissingPictureFile(table, dir.toStdString());
        // The first unfound name in row order is reported. The folder part and letter case are
        // ignored, so "wood.jpg" satisfies "C:\pics\Wood.JPG".
        EXPECT_EQ(missing.value_or(""), c.Missing);
    }
}

}  // namespace
}  // namespace varn3d
