/*
 * Turns the JSON text of a song description into a checked SongDescription, or into an error
 * message. ParseSongDescription reads the song-wide values first, because ParseSection needs the
 * key to resolve chords and the grooves to check names. The helpers report a broken rule by
 * throwing, and the single catch at the end turns that, or an exception from the JSON library,
 * into the error text. Patterns are stored without their separators, so one character is one step.
 */
#include "tools/songsynth/SongDescription.h"

#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace Quorvel::SongSynth {

namespace {

using nlohmann::json;

// Thrown for values that are valid JSON but break a rule of the description; it does not leave
// this file.
struct Invalid : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A missing key gives an empty pattern, which passes because 0 is a multiple of 16; an empty
// pattern means the section lacks that part.
std::string PatternAt(const json& j, const char* key, const std::string& where) {
  std::string pattern = CleanPattern(j.value(key, std::string()));
  if (pattern.size() % StepsPerBar != 0) {
    throw Invalid(where + ": pattern \"" + key + "\" is not whole bars of 16 steps");
  }
  return pattern;
}

// Each list entry is one bar, its chords separated by spaces: in C major "I V" gives C for steps 0
// to 7 and G for steps 8 to 15.
std::vector<std::vector<Chord>> ParseChords(const json& list, const Key& key,
                                            const std::string& where) {
  std::vector<std::vector<Chord>> bars;
  for (const auto& entry : list) {
    std::istringstream words(entry.get<std::string>());
    std::vector<Chord> bar;
    for (std::string numeral; words >> numeral;) {
      auto chord = ParseChord(numeral, key);
      if (!chord) throw Invalid(where + ": unknown chord \"" + numeral + "\"");
      bar.push_back(std::move(*chord));
    }
    // Two is the limit because ChordAt can only split a bar into halves.
    if (bar.empty() || bar.size() > 2) throw Invalid(where + ": a bar holds one or two chords");
    bars.push_back(std::move(bar));
  }
  // ChordAt takes the bar number modulo the size of this list, so it must not be empty.
  if (bars.empty()) throw Invalid(where + ": no chords");
  return bars;
}

// Needs song.key and song.grooves to be filled in already. The index only serves to name a section
// that has no name of its own, as in "section2".
SectionPlan ParseSection(const json& j, const SongDescription& song, std::size_t index) {
  SectionPlan section;
  section.name = j.value("name", "section" + std::to_string(index));
  const std::string where = "section \"" + section.name + "\"";
  section.bars = j.value("bars", 4);
  if (section.bars <= 0) throw Invalid(where + ": needs at least one bar");
  // Chords are the one required key of a section: at() throws when it is missing, while the others
  // fall back to defaults.
  section.chords = ParseChords(j.at("chords"), song.key, where);
  section.groove = j.value("groove", std::string());
  section.fill = j.value("fill", std::string());
  // An empty name is allowed for both: no drums, or no separate fill.
  for (const std::string* groove : {&section.groove, &section.fill}) {
    if (!groove->empty() && !song.grooves.contains(*groove)) {
      throw Invalid(where + ": unknown groove \"" + *groove + "\"");
    }
  }
  section.bass = PatternAt(j, "bass", where);
  section.chordPattern = j.value("chordPattern", std::string());
  // "pad" is a keyword and not a pattern; its three letters would fail the whole-bar check, so it
  // is set apart first.
  if (section.chordPattern != "pad") section.chordPattern = PatternAt(j, "chordPattern", where);
  section.arp = PatternAt(j, "arp", where);
  if (j.contains("lead")) {
    const json& l = j.at("lead");
    LeadPlan lead;
    lead.density = l.value("density", lead.density);
    lead.low = l.value("low", lead.low);
    lead.high = l.value("high", lead.high);
    lead.phraseBars = l.value("phraseBars", lead.phraseBars);
    // A fifth is 7 semitones: 62 to 69 is accepted, 62 to 68 is not.
    if (lead.high - lead.low < 7 || lead.phraseBars <= 0) {
      throw Invalid(where + ": the lead needs a range of a fifth or more and a phrase length");
    }
    section.lead = lead;
  }
  // Without a "chart" key, a section that has a lead is charted from it and one without a lead is
  // not charted.
  const std::string chart = j.value("chart", std::string(section.lead ? "lead" : "none"));
  if (chart == "lead")
    section.chart = ChartSource::Lead;
  else if (chart == "drums")
    section.chart = ChartSource::Drums;
  else if (chart == "none")
    section.chart = ChartSource::None;
  else
    throw Invalid(where + ": chart is \"lead\", \"drums\" or \"none\"");
  // Only an explicit "chart": "lead" can get here without a lead, since the default above depends
  // on having one.
  if (section.chart == ChartSource::Lead && !section.lead) {
    throw Invalid(where + ": a chart drawn from the lead needs a lead");
  }
  section.crash = j.value("crash", false);
  section.gate = j.value("gate", true);
  return section;
}

}  // namespace

// Drops spaces and bar lines only; every other character counts as a step. "x--. | x--." becomes
// the 8 steps "x--.x--.".
std::string CleanPattern(std::string_view pattern) {
  std::string clean;
  for (char c : pattern) {
    if (c != ' ' && c != '|') clean.push_back(c);
  }
  return clean;
}

int SongDescription::TotalBars() const {
  return std::accumulate(sections.begin(), sections.end(), 0,
                         [](int sum, const SectionPlan& s) { return sum + s.bars; });
}

std::optional<SongDescription> ParseSongDescription(std::string_view text, std::string stem,
                                                    std::string& error) {
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "the description is not a JSON object";
    return std::nullopt;
  }
  try {
    SongDescription song;
    song.stem = std::move(stem);
    song.title = root.value("title", song.stem);
    song.bpm = root.value("bpm", song.bpm);
    if (song.bpm < 40 || song.bpm > 300) throw Invalid("bpm must lie between 40 and 300");
    const auto key = ParseKey(root.value("key", std::string("C")), root.value("mode", "major"));
    if (!key) throw Invalid("unknown key or mode");
    song.key = *key;
    song.seed = root.value("seed", song.seed);
    song.swing = root.value("swing", song.swing);
    song.tailSeconds = root.value("tailSeconds", song.tailSeconds);
    song.instruments = root.value("instruments", decltype(song.instruments){});
    song.grooves = root.value("grooves", decltype(song.grooves){});
    // Lanes are cleaned in place, before the sections are read. Unlike a section's own patterns, a
    // lane may not be empty: SymbolAt takes the step modulo the pattern's length.
    for (auto& [name, lanes] : song.grooves) {
      for (auto& [lane, pattern] : lanes) {
        pattern = CleanPattern(pattern);
        if (pattern.empty() || pattern.size() % StepsPerBar != 0) {
          throw Invalid("groove \"" + name + "\": lane \"" + lane + "\" is not whole bars");
        }
      }
    }
    const json& sections = root.at("sections");
    for (std::size_t i = 0; i < sections.size(); ++i) {
      song.sections.push_back(ParseSection(sections[i], song, i));
    }
    // An empty section list is caught here too. A last section with a lead must say "none" itself,
    // because its default would be "lead".
    if (song.sections.size() < 2 || song.sections.back().chart != ChartSource::None) {
      throw Invalid("the last section closes the chart and must have \"chart\": \"none\"");
    }
    if (root.contains("chart")) {
      const json& c = root.at("chart");
      // Each default is the value already in song.chart, so the numbers in ChartPlan remain the
      // single source.
      song.chart.durationNote = c.value("durationNote", song.chart.durationNote);
      song.chart.minGap = c.value("minGap", song.chart.minGap);
      song.chart.longNoteBeats = c.value("longNoteBeats", song.chart.longNoteBeats);
      song.chart.handEditedGroups = c.value("handEditedGroups", song.chart.handEditedGroups);
    }
    return song;
  } catch (const std::exception& e) {
    // The half-built song is dropped here, so the caller gets either a complete description or
    // only the reason.
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace Quorvel::SongSynth
