#include "pelkolib/save/container_json.h"

#include <stdexcept>

namespace Pelko::PelkoLib::DataStructures {
namespace {

/// A document nests five deep: itself, a table, its "values", a list or a dictionary in there, and its arrays.
constexpr std::size_t deepest = 5;

/// Builds the JSON as the parser reads it, one event at a time, with a stack no deeper than `deepest`.
class StoredReader final : public nlohmann::json_sax<ReadJson> {
 public:
  explicit StoredReader(Misfits& misfits) : misfits(misfits) {}

  ReadJson root;
  std::optional<std::string> fault;

  bool null() override { return Value(nullptr); }
  bool boolean(bool value) override { return Value(value); }
  bool number_integer(number_integer_t value) override { return Value(value); }
  bool number_unsigned(number_unsigned_t value) override { return Value(value); }
  bool number_float(number_float_t value, const string_t&) override { return Value(value); }
  bool string(string_t& value) override { return Value(std::move(value)); }
  bool binary(binary_t&) override { return true; }  // JSON text holds none.
  bool start_object(std::size_t) override { return Open(ReadJson::object()); }
  bool start_array(std::size_t) override { return Open(ReadJson::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    target = nullptr;
    if (skipped > 0 || !open.back()) return true;
    if (open.size() == 1) member = name;
    ReadJson::object_t& object = open.back()->get_ref<ReadJson::object_t&>();
    if (const auto [place, added] = object.try_emplace(name); added) {
      target = &place->second;
    } else if (open.size() == 1) {
      misfits.Add(CutName(name), "it is given more than once, and only the first is read");
    } else {
      misfits.Add(CutName(member),
                  "a member \"" + CutName(name) + "\" in it is given more than once, and only the first is read");
    }
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    fault = error.what();
    return false;
  }

 private:
  bool Value(ReadJson value) {
    Put(std::move(value));
    return true;
  }

  /// Where the value went, or none when it is passed over.
  ReadJson* Put(ReadJson value) {
    if (skipped > 0) return nullptr;
    if (open.empty()) return &(root = std::move(value));
    ReadJson* container = open.back();
    if (!container) return nullptr;
    if (container->is_array()) return &container->get_ref<ReadJson::array_t&>().emplace_back(std::move(value));
    if (!target) return nullptr;
    return &(*std::exchange(target, nullptr) = std::move(value));
  }

  bool Open(ReadJson container) {
    if (skipped == 0 && open.size() == deepest) {
      Put(nullptr);
      misfits.Add(CutName(member), "it nests deeper than a document does, and what lies deeper is not read");
    }
    if (skipped > 0 || open.size() == deepest) {
      ++skipped;
      return true;
    }
    open.push_back(Put(std::move(container)));
    return true;
  }

  bool Close() {
    if (skipped > 0) {
      --skipped;
    } else {
      open.pop_back();
    }
    return true;
  }

  Misfits& misfits;
  std::vector<ReadJson*> open;  // None for a container passed over.
  ReadJson* target = nullptr;   // Of the member whose name was read last.
  std::size_t skipped = 0;      // The depth within a container passed over for its depth.
  std::string member;           // Of the document, read last.
};

}  // namespace

ReadJson ParseStored(std::string_view text, Misfits& misfits) {
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    misfits.Add("the document", "a NUL byte stands at byte " + std::to_string(nul) + " of " +
                                    std::to_string(text.size()) + ", and what follows it is not read");
    text = text.substr(0, nul);
  }
  StoredReader reader(misfits);
  if (!ReadJson::sax_parse(text.begin(), text.end(), &reader)) {
    throw std::invalid_argument(reader.fault.value_or("the text is no JSON"));
  }
  return std::move(reader.root);
}

}  // namespace Pelko::PelkoLib::DataStructures
