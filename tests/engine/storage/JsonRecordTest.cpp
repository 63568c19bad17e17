/*
 * Checks the conversion of plain structs to JSON text and back, using two records that cover
 * numbers, an enumeration, a nested record and vectors. Reading starts from the struct's own
 * defaults and overwrites what the text supplies; a value of the wrong type makes the whole read
 * fail instead of giving a partly filled record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/storage/JsonRecord.h"

namespace Records {

// These numbers are what the text holds, so renumbering an entry changes the meaning of stored
// records.
enum class PriceType { None = 0, Ads = 1, Coin = 2 };

struct ItemPrice {
  PriceType Type = PriceType::None;
  int Value = 0;
  bool operator==(const ItemPrice&) const = default;
};
TARVONA_JSON_RECORD(ItemPrice, Type, Value)

struct SongRecord {
  int ID = 7;
  std::string Name = "untitled";
  float Speed = 1.5f;
  bool IsLocal = true;
  ItemPrice Price;
  std::vector<int> Tags;
  std::vector<ItemPrice> History;
  bool operator==(const SongRecord&) const = default;
};
TARVONA_JSON_RECORD(SongRecord, ID, Name, Speed, IsLocal, Price, Tags, History)

}  // namespace Records

using Quorvel::Engine::FromJson;
using Quorvel::Engine::ToJson;
using Records::SongRecord;

namespace {

TEST(JsonRecord, WritesFieldsInDeclarationOrderWithEnumerationsAsNumbers) {
  SongRecord song;
  song.Name = "";
  song.Price = {Records::PriceType::Coin, 300};
  song.Tags = {3, 5};
  song.History = {{Records::PriceType::Ads, 1}};
  EXPECT_EQ(ToJson(song),
            R"({"ID":7,"Name":"","Speed":1.5,"IsLocal":true,"Price":{"Type":2,"Value":300},)"
            R"("Tags":[3,5],"History":[{"Type":1,"Value":1}]})");
  EXPECT_EQ(FromJson<SongRecord>(ToJson(song)), song);
}

TEST(JsonRecord, MissingAndNullKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  const auto song =
      FromJson<SongRecord>(R"({"Name":"Song","Speed":null,"Extra":[1,2],"Price":{"Value":5}})");
  ASSERT_TRUE(song);
  SongRecord expected;
  expected.Name = "Song";
  // Type is missing inside Price and keeps its default as well, so the rule holds for nested
  // records.
  expected.Price.Value = 5;
  EXPECT_EQ(*song, expected);
  EXPECT_EQ(FromJson<SongRecord>("{}"), SongRecord{});
}

TEST(JsonRecord, TextThatIsNotSuchARecordReadsAsNothing) {
  for (const char* text :
       {"", "not json", "null", "[]", "42", R"({"ID":"seven"})", R"({"IsLocal":1})",
        R"({"Price":5})", R"({"Tags":[1,"x"]})", R"({"History":[3]})", R"({"ID":7)"}) {
    EXPECT_FALSE(FromJson<SongRecord>(text)) << text;
  }
}

TEST(JsonRecord, TextThatIsNotUtf8IsWrittenWithoutThrowing) {
  SongRecord song;
  // The byte ff cannot occur in UTF-8. The space after it also ends the hex escape, which would
  // otherwise swallow the b of byte.
  song.Name = "bad \xff byte";
  const auto text = ToJson(song);
  EXPECT_NE(text.find("\"Name\":\"bad "), std::string::npos);
  EXPECT_TRUE(FromJson<SongRecord>(text));
}

}  // namespace
