// Textures, sprite pixels and PNG files.
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "support/LogCapture.h"
#include "support/TempDirs.h"

using namespace eng;

namespace {

// Checks pictures from pixel access up to encoded files. Sprites are looked up by name, block
// copies are clipped at both textures, and encoded pictures must decode to identical pixels. Pixel
// rows count upwards from the bottom, so the round trips also cover the turn to the top-down rows
// of a PNG.
TEST(PixelsTest, APlaceholderSpriteIsItsCatalogueSizeInItsTint) {
    const Sprite* sprite = Sprite::Load("JingShi/1");  // 96 x 96, #9196B8
    ASSERT_NE(sprite, nullptr);
    // Asking again returns the same object, so the pointers can be compared.
    EXPECT_EQ(Sprite::Load("JingShi/1"), sprite);
    EXPECT_EQ(Sprite::Load(""), nullptr);
    const Texture2D& tex = sprite->Texture();
    EXPECT_EQ(tex.Width(), 96);
    EXPECT_EQ(tex.Height(), 96);
    EXPECT_EQ(tex.GetPixel(95, 0), (Color32{0x91, 0x96, 0xB8, 0xFF}));
    support::LogCapture log;
    // An unknown name gives a 100 x 100 placeholder that can be drawn, not null.
    const Sprite* missing = Sprite::Load("No/Such/Picture");
    EXPECT_TRUE(missing->Placeholder());
    EXPECT_EQ(missing->Size(), (Vector2{100, 100}));
}

TEST(PixelsTest, ABlockCopyTakesTheRectangleAndLeavesOutTheEdges) {
    Texture2D source(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) source.SetPixel(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255});
    Texture2D target(3, 3, {9, 9, 9, 9});
    // Takes the 2 x 2 block at (2, 1) to the target's origin, so (1, 1) receives (3, 2) and the
    // rest keeps its fill.
    target.CopyPixels(source, 2, 1, 2, 2);
    EXPECT_EQ(target.GetPixel(0, 0), (Color32{2, 1, 0, 255}));
    EXPECT_EQ(target.GetPixel(1, 1), (Color32{3, 2, 0, 255}));
    EXPECT_EQ(target.GetPixel(2, 2), (Color32{9, 9, 9, 9}));
    // Of the 5 x 5 block only source (3, 3) lies inside both textures, and it lands on (2, 2).
    target.CopyPixels(source, 3, 3, 5, 5, 2, 2);  // mostly outside both
    EXPECT_EQ(target.GetPixel(2, 2), (Color32{3, 3, 0, 255}));
    EXPECT_EQ(target.GetPixel(-1, 0), Color32{});
}

TEST(PixelsTest, APngIsWrittenAtomicallyAndReadBack) {
    support::TempDirs dirs;
    // Larger than one stored deflate block (65535 bytes) so the stream has several.
    Texture2D picture(200, 90, {10, 20, 30, 255});
    picture.SetPixel(0, 0, {255, 0, 0, 255});     // bottom-left
    picture.SetPixel(199, 89, {0, 255, 0, 128});  // top-right
    auto file = dirs.DataDir() / "share.png";
    // Puts an older file in place first, so the write has to replace it.
    ASSERT_TRUE(Files::WriteAtomic(file, "old"));
    ASSERT_TRUE(picture.WritePNG(file));
    auto bytes = Files::ReadText(file);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(1, 3), "PNG");
    // The eight signature bytes and a four-byte length come before the first chunk type, which
    // therefore starts at 12.
    EXPECT_EQ(bytes->substr(12, 4), "IHDR");
    auto back = Texture2D::DecodePNG(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 200);
    EXPECT_EQ(back->Height(), 90);
    EXPECT_EQ(back->Pixels(), picture.Pixels());
    // A damaged byte fails the checksums.
    std::string broken = *bytes;
    // Flipping one bit changes the byte whatever its value was.
    broken[broken.size() / 2] ^= 0x40;
    EXPECT_FALSE(Texture2D::DecodePNG(broken));
    EXPECT_FALSE(Texture2D::DecodePNG("not a png"));
}

TEST(PixelsTest, ACompressedAndAStoredPngDecodeToTheSamePixels) {
    // A gradient with noise, so every row filter and several deflate blocks come into play.
    Texture2D picture(300, 260);
    // A fixed seed and wrapping unsigned arithmetic give the same noise on each run.
    uint32_t r = 12345;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            r = r * 1103515245u + 12345u;
            picture.SetPixel(x, y,
                             {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(r >> 24),
                              static_cast<uint8_t>(x < 150 ? 255 : (r >> 16) & 0xFF)});
        }
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 100; ++y) picture.SetPixel(x, y, {40, 90, 40, 255});  // a flat field
    std::string compressed = picture.EncodeToPNG();
    // Level 0 stores the data without compressing it.
    std::string stored = picture.EncodeToPNG(0);
    EXPECT_LT(compressed.size(), stored.size() * 3 / 4);
    auto a = Texture2D::DecodePNG(compressed), b = Texture2D::DecodePNG(stored);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Pixels(), picture.Pixels());
    EXPECT_EQ(b->Pixels(), picture.Pixels());
    // A flat picture shrinks to almost nothing.
    EXPECT_LT(Texture2D(1080, 2340, {24, 26, 30, 255}).EncodeToPNG().size(), 40000u);
}

}  // namespace
