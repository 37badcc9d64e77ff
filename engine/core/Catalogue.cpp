/*
 * Turns the bytes of a compiled message file into a hash map from message key to translated forms,
 * then answers lookups from that map. Loading reads the whole file, settles the byte order from
 * the first word, and walks two parallel tables of originals and translations through a
 * bounds-checked reader. The first bad row fails the whole load, so a caller gets a complete
 * catalogue or none. The entry with an empty original isn't stored as a message; it supplies the
 * plural rule that later picks a form for a count.
 */
#include "engine/core/Catalogue.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr char kContextGlue = '\x04';
constexpr size_t kMaxBytes = 64u << 20;  // far beyond any catalogue of this game

struct Reader {
  std::string_view bytes;
  bool swapped = false;

  // Subtracting from the size, after checking `at`, keeps the test from wrapping as `at + 4`
  // could.
  std::optional<uint32_t> word(size_t at) const {
    if (at > bytes.size() || bytes.size() - at < 4) return std::nullopt;
    uint32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return swapped ? __builtin_bswap32(v) : v;
  }

  // The string of table row `row` at `table`; none when it points outside the file.
  std::optional<std::string_view> string(uint32_t table, uint32_t row) const {
    // A row is 8 bytes, length then offset: row 3 of a table at 28 has its length at 52 and its
    // offset at 56.
    auto length = word(size_t(table) + size_t(row) * 8), offset = word(size_t(table) + size_t(row) * 8 + 4);
    if (!length || !offset || *offset > bytes.size() || bytes.size() - *offset < *length) return std::nullopt;
    return bytes.substr(*offset, *length);
  }
};

// Returns at least one part, even for empty text, which is why find() may call forms.front()
// unchecked.
std::vector<std::string> split(std::string_view text) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    size_t end = text.find('\0', start);
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string keyOf(std::string_view message, std::string_view context) {
  if (context.empty()) return std::string(message);
  std::string key(context);
  key += kContextGlue;
  key += message;
  return key;
}

}  // namespace

std::optional<Catalogue> Catalogue::read(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return parse(bytes.str(), file.string(), error);
}

std::optional<Catalogue> Catalogue::parse(std::string_view bytes, std::string_view label, std::string& error) {
  auto fail = [&](const std::string& what) {
    error = std::string(label) + ": " + what;
    return std::nullopt;
  };
  if (bytes.size() > kMaxBytes) return fail("too large for a message catalogue");
  Reader r{bytes};
  auto magic = r.word(0);
  if (!magic) return fail("not a message catalogue (too short)");
  // This first word was read unswapped, so a mismatch means either the other byte order or a
  // foreign file; the next line tells them apart.
  r.swapped = *magic != kMagic;
  if (r.swapped && __builtin_bswap32(*magic) != kMagic) return fail("not a message catalogue (bad magic number)");
  auto count = r.word(8), originals = r.word(12), translations = r.word(16);
  if (!count || !originals || !translations) return fail("header cut short");
  // Each message needs an 8-byte row in both tables, so a 160-byte file can hold at most 10.
  if (*count > bytes.size() / 16) return fail("more messages announced than the file can hold");

  Catalogue catalogue;
  for (uint32_t i = 0; i < *count; ++i) {
    auto original = r.string(*originals, i), translated = r.string(*translations, i);
    if (!original || !translated) return fail("message " + std::to_string(i) + " points outside the file");
    // A plural original holds singular and plural separated by a NUL; only the singular becomes
    // the key, as findPlural() expects.
    std::string_view id = original->substr(0, original->find('\0'));
    if (id.empty()) {
      size_t at = translated->find("Plural-Forms:");
      if (at == std::string_view::npos) continue;
      std::string_view header = translated->substr(at + 13);
      std::string ruleError;
      auto rule = PluralRule::parse(header.substr(0, header.find('\n')), ruleError);
      if (!rule) return fail(ruleError);
      catalogue.plural_ = std::move(*rule);
      continue;
    }
    catalogue.messages_[std::string(id)] = Entry{split(*translated)};
  }
  return catalogue;
}

const Catalogue::Entry* Catalogue::entry(std::string_view message, std::string_view context) const {
  auto it = context.empty() ? messages_.find(message) : messages_.find(keyOf(message, context));
  return it == messages_.end() ? nullptr : &it->second;
}

const std::string* Catalogue::find(std::string_view message, std::string_view context) const {
  const Entry* e = entry(message, context);
  // An empty translation counts as none, so the caller gets null rather than blank text.
  return e && !e->forms.front().empty() ? &e->forms.front() : nullptr;
}

const std::string* Catalogue::findPlural(std::string_view singular, unsigned long n, std::string_view context) const {
  const Entry* e = entry(singular, context);
  if (!e) return nullptr;
  unsigned long form = plural_.formFor(n);
  // The rule may pick a form this message doesn't have: form 2 of an entry with two forms gives
  // null.
  if (form >= e->forms.size() || e->forms[form].empty()) return nullptr;
  return &e->forms[form];
}

}  // namespace engine
