/*
 * Looks up sprites, sounds and fonts in the fixture's catalogues, some of whose entries are broken
 * on purpose. For an unknown path Find returns an empty optional, while Sprites::Get always has
 * something to draw and returns a placeholder. A broken entry is logged and skipped without taking
 * the rest of its catalogue with it.
 */
#include <gtest/gtest.h>

#include "ResTestFixture.h"
#include "engine/res/Catalogues.h"

using namespace eng;

using CatalogueTest = ResTest;

TEST_F(CatalogueTest, SpritesGiveSizeAndColourAndMissingOnesAPlaceholder) {
    auto icon = Sprites::Find("IconHE/1");
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->Width, 128);
    EXPECT_EQ(icon->Height, 64);
    EXPECT_EQ(icon->Tint.ToHex(), "#FF8000FF");
    EXPECT_EQ(Sprites::Get("Material/bg1").Tint, Color::White());
    EXPECT_EQ(Sprites::Get("Range/Circle").Tint.ToHex(), "#FFFFFF40");

    EXPECT_FALSE(Sprites::Exists("IconHE/999"));
    // Cleared so that the count below covers just the two lookups that follow. Both ask for the
    // same missing path, yet only the first one logs a warning.
    Log.Clear();
    SpriteInfo missing = Sprites::Get("IconHE/999");
    Sprites::Get("IconHE/999");
    EXPECT_TRUE(missing.Placeholder);
    EXPECT_EQ(missing.Width, Sprites::PlaceholderWidth);
    EXPECT_EQ(missing.Height, Sprites::PlaceholderHeight);
    EXPECT_EQ(Log.Count(LogType::Warning), 1);
}

TEST_F(CatalogueTest, BrokenEntriesAreNamedAndSkippedWhileTheRestLoads) {
    // The four are a missing size, a bad colour, a path defined twice and a bad sound length, each
    // looked for in the log below.
    EXPECT_EQ(Catalogues::ErrorCount(), 4);
    EXPECT_TRUE(
        Log.Contains("Catalogues/Sprites/a_icons.json\": entry \"Broken/NoSize\": missing \"Size\"", LogType::Error));
    EXPECT_TRUE(Log.Contains("entry \"Broken/BadColor\": \"Color\"", LogType::Error));
    EXPECT_TRUE(Log.Contains(
        "b_more.json\": entry \"IconHE/1\" is already defined in \"Catalogues/Sprites/a_icons.json\"", LogType::Error));
    EXPECT_TRUE(Log.Contains("entry \"Audio/Bad\": \"Length\"", LogType::Error));
    EXPECT_FALSE(Sprites::Exists("Broken/NoSize"));
    // The duplicate in the second file is refused and does not overwrite the entry already loaded.
    EXPECT_EQ(Sprites::Find("IconHE/1")->Width, 128);  // the first definition stays
    EXPECT_TRUE(Sprites::Exists("Range/Circle"));
}

TEST_F(CatalogueTest, SoundsGiveLengthAndFontsTheirOutline) {
    ASSERT_TRUE(SoundClips::Find("Audio/weapon1").has_value());
    EXPECT_FLOAT_EQ(SoundClips::Find("Audio/weapon1")->Length, 0.35f);
    EXPECT_FALSE(SoundClips::Find("Audio/none").has_value());
    auto font = Fonts::Find("FontMaterials/Outline");
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->Face, "DouyinSansBold");
    EXPECT_FLOAT_EQ(font->OutlineWidth, 0.2f);
    EXPECT_EQ(font->OutlineColor.ToHex(), "#112233FF");
}
