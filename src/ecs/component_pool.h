#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <bit>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>

#include <fmt/core.h>

#include "ecs/type_ids.h"

namespace Pelko::Ecs {

/// One component's values in one archetype, whatever its type. A boxed value or hook of another type throws.
class IComponentPool {
 public:
  virtual ~IComponentPool() = default;

  /// Runs the reset hook, when there is one, on a row that is about to leave; the row stays.
  virtual void RunReset(int idx) = 0;
  /// The last row fills the gap; no hook runs.
  virtual void SwapAndRemoveComponentMoved(int idx) = 0;
  virtual void AddComponent() = 0;
  /// Makes room for one more row, holding a default value when `withDefault`, so that `AddReservedRow`, and a
  /// `MoveRowTo` into this pool, cannot fail. Either may throw, and then the pool is as it was. Needed only when
  /// the pool is full or its default value may fail to be made.
  virtual void ReserveRow(bool withDefault) = 0;
  virtual void AddReservedRow() = 0;
  /// Whether the next row needs a page that the pool does not have yet.
  bool IsFull() const { return count == room; }
  int Room() const { return room; }
  /// Whether making a default value may throw, so that a move must make it before the first row moves.
  bool DefaultMayThrow() const { return defaultMayThrow; }
  virtual std::any Get(int idx) = 0;
  virtual void Set(int idx, const std::any& value) = 0;
  /// A new row holding a copy of the value; when the copy or the row fails, the pool is as it was.
  virtual void AddCopy(const std::any& value) = 0;
  /// Moves the value out of its box into the row, through the assign hook when there is one.
  virtual void SetNewComponent(int idx, std::any& value) = 0;
  virtual void SetCustomReset(const std::any& resetFunc) = 0;
  virtual void SetCustomAssign(const std::any& assignFunc) = 0;
  virtual void RemoveAll() = 0;
  virtual void Resize(int nCapacity) = 0;
  /// Where the rows of every page start past a boundary; see `PoolPages::Stagger`.
  virtual void PlacePages(std::size_t stagger) = 0;
  virtual int NumberOfComponents() const = 0;

  // Typed moves between two pools of one type.
  virtual void MoveRowTo(int idx, IComponentPool& target) = 0;
  virtual void SetNewComponentFrom(int idx, IComponentPool& source, int sourceIdx) = 0;

 protected:
  explicit IComponentPool(bool defaultMayThrow) : defaultMayThrow(defaultMayThrow) {}

  int count = 0;
  int room = 0;  ///< The rows that its pages hold.

 private:
  bool defaultMayThrow;
};

/// Where the rows of every pool lie: page 0 holds the first 64, and each further page twice as many as the one before.
/// Only pages of a boundary's size or more are placed: a smaller one costs a boundary's worth of memory, and rows of
/// one archetype that fit in it are few enough for the loop over them to lose nothing.
struct PoolPages {
  static constexpr int firstPageRows = 64;
  static constexpr int mostPages = 25;  ///< Room for nearly every row that an int can number.

  /// The first row of `page`; that of `mostPages` is the most rows a pool can hold.
  static constexpr int Start(int page) {
    return static_cast<int>(static_cast<long long>(firstPageRows) * ((1ll << page) - 1));
  }
  static constexpr int Rows(int page) { return firstPageRows << page; }
  static int PageOf(int row) {
    return std::bit_width(static_cast<unsigned>(row) + firstPageRows) - std::bit_width(unsigned{firstPageRows});
  }

  /// A load waits for an earlier store whose address agrees with its own in the lowest 12 bits, as if it read what
  /// that store writes, and a loop over two pools whose rows lie within a few lines of each other from a 4 KiB
  /// boundary waits often. So row r of a pool lies where it would in a plain array that starts `Stagger` bytes past a
  /// boundary, (17 n + 4 i) mod 64 cache lines for pool i of archetype n: up to 16 pools of one archetype lie at
  /// least 4 lines from each other, those of consecutive archetypes, between which rows move, never on one line, and
  /// the pages of a pool share the cache's sets as evenly as one array does.
  static constexpr std::size_t boundary = 4096;
  static constexpr std::size_t Stagger(int archetypeNumber, int poolIndex) {
    return static_cast<std::size_t>((archetypeNumber % 64 * 17 + poolIndex % 16 * 4) % 64) * 64;
  }
};

/// Growing adds a page and never moves a row, so a reference to a row holds while other rows are added, also during an
/// iteration that hands it out; only removing a row of the pool moves another into its place. Within a page the rows
/// lie side by side, so iterating them is as fast as a plain loop.
///
/// `CheckComponentType` tells what T must offer. A row past the count holds what a move left there, or a default value.
template <class T>
class ComponentPool final : public IComponentPool {
  static_assert(CheckComponentType<T>());

 public:
  /// Releases what a value holds outside the world. It must not change its own entity's structure.
  using CustomReset = std::function<void(T& component)>;
  /// Stores `value` into `component`, and may do more. It must not change its own entity's structure.
  using CustomAssign = std::function<void(T& component, const T& value)>;

  static std::unique_ptr<IComponentPool> Create() { return std::make_unique<ComponentPool>(); }

  ComponentPool() : IComponentPool(!std::is_nothrow_default_constructible_v<T>) {}
  ComponentPool(const ComponentPool&) = delete;
  ComponentPool& operator=(const ComponentPool&) = delete;
  ~ComponentPool() override {
    while (numberOfPages > 0) DropPage();
  }

  /// Row 0 lies where it would in an array that starts `stagger` bytes past a boundary, or as far as its alignment
  /// allows below that, on a pool that has no page yet.
  void PlacePages(std::size_t stagger) override {
    if (numberOfPages > 0) throw std::logic_error("a pool's pages were placed after the first one was made");
    if (stagger >= PoolPages::boundary) {
      throw std::invalid_argument(fmt::format("a pool's rows cannot start {} bytes past a boundary", stagger));
    }
    pageStagger = stagger / alignof(T) * alignof(T);
  }

  T& operator[](int i) {
    if (static_cast<unsigned>(i) >= static_cast<unsigned>(count)) ThrowNoRow(i);
    return At(i);
  }
  int NumberOfComponents() const override { return count; }

  /// The rows of `page` side by side, from `PoolPages::Start(page)` on.
  T* Page(int page) { return pages[static_cast<std::size_t>(page)]; }

  void Append(T&& value) {
    if (count == tailEnd) [[unlikely]]
      NextPage();
    tailRows[count++ - tailStart] = std::move(value);
  }

  void Assign(int idx, T&& value) {
    if (customAssign) {
      customAssign((*this)[idx], value);
    } else {
      (*this)[idx] = std::move(value);
    }
  }

  void RunReset(int idx) override {
    if (customReset) customReset((*this)[idx]);
  }
  void SwapAndRemoveComponentMoved(int idx) override { Fill((*this)[idx]); }

  void AddComponent() override { Append(T()); }
  void ReserveRow(bool withDefault) override {
    if (count == room) AddPage();
    if constexpr (!std::is_nothrow_default_constructible_v<T>) {
      if (withDefault) RowAfterLast() = T();
    }
  }
  void AddReservedRow() override {
    if (count == tailEnd) [[unlikely]]
      NextPage();
    if constexpr (std::is_nothrow_default_constructible_v<T>) tailRows[count - tailStart] = T();
    ++count;
  }
  std::any Get(int idx) override { return (*this)[idx]; }
  void Set(int idx, const std::any& value) override { (*this)[idx] = std::any_cast<const T&>(value); }
  void AddCopy(const std::any& value) override { Append(T(std::any_cast<const T&>(value))); }
  void SetNewComponent(int idx, std::any& value) override { Assign(idx, std::move(std::any_cast<T&>(value))); }
  void SetCustomReset(const std::any& resetFunc) override { customReset = std::any_cast<CustomReset>(resetFunc); }
  void SetCustomAssign(const std::any& assignFunc) override { customAssign = std::any_cast<CustomAssign>(assignFunc); }

  /// Keeps the pages that `nCapacity` rows need, and no more, beside those that hold rows.
  void Resize(int nCapacity) override {
    if (nCapacity < count) throw std::out_of_range("a pool's capacity would be less than its count");
    while (PoolPages::Start(numberOfPages) < nCapacity) AddPage();
    while (numberOfPages > tailPage + 1 && PoolPages::Start(numberOfPages - 1) >= nCapacity) {
      DropPage();
    }
  }

  void RemoveAll() override {
    for (int i = 0; i < count; ++i) {
      if (customReset) customReset(At(i));
      [[maybe_unused]] const T leaving = std::move(At(i));
    }
    count = 0;
    while (tailPage > 0) PreviousPage();
  }

  void MoveRowTo(int idx, IComponentPool& target) override {
    T& row = (*this)[idx];
    static_cast<ComponentPool&>(target).Append(std::move(row));
    Fill(row);
  }

  void SetNewComponentFrom(int idx, IComponentPool& source, int sourceIdx) override {
    Assign(idx, std::move(static_cast<ComponentPool&>(source)[sourceIdx]));
  }

 private:
  T& At(int i) {
    const int page = PoolPages::PageOf(i);
    return pages[static_cast<std::size_t>(page)][i - PoolPages::Start(page)];
  }

  /// Moves the last row into `gap`, or the last row's value out of the pool; neither can throw.
  void Fill(T& gap) {
    if (count == tailStart) [[unlikely]]
      PreviousPage();
    T& last = tailRows[--count - tailStart];
    if (&gap != &last) gap = std::move(last);
    if constexpr (std::is_nothrow_default_constructible_v<T>) {
      last = T();
    } else if (&gap == &last) {
      [[maybe_unused]] const T leaving = std::move(last);
    }
  }

  T& RowAfterLast() { return count == tailEnd ? Page(tailPage + 1)[0] : tailRows[count - tailStart]; }

  // The tail page is the one that the next row goes to, or the one after it when that is full.
  void NextPage() {
    if (tailPage + 1 == numberOfPages) AddPage();
    SetTailPage(tailPage + 1);
  }
  void PreviousPage() { SetTailPage(tailPage - 1); }
  void SetTailPage(int page) {
    tailPage = page;
    tailStart = PoolPages::Start(page);
    tailEnd = PoolPages::Start(page + 1);
    tailRows = Page(page);
  }

  void AddPage() {
    if (numberOfPages == PoolPages::mostPages) throw std::length_error("a pool holds as many rows as it can");
    const int rows = PoolPages::Rows(numberOfPages);
    const std::size_t stagger = StaggerOf(numberOfPages);
    std::byte* const block = static_cast<std::byte*>(
        ::operator new(stagger + sizeof(T) * static_cast<std::size_t>(rows), AlignmentOf(numberOfPages)));
    T* const page = reinterpret_cast<T*>(block + stagger);
    try {
      std::uninitialized_value_construct_n(page, rows);
    } catch (...) {
      ::operator delete(block, AlignmentOf(numberOfPages));
      throw;
    }
    pages[static_cast<std::size_t>(numberOfPages++)] = page;
    room = PoolPages::Start(numberOfPages);
  }

  void DropPage() {
    T* const page = pages[static_cast<std::size_t>(--numberOfPages)];
    room = PoolPages::Start(numberOfPages);
    std::destroy_n(page, PoolPages::Rows(numberOfPages));
    ::operator delete(reinterpret_cast<std::byte*>(page) - StaggerOf(numberOfPages), AlignmentOf(numberOfPages));
  }

  static constexpr bool IsPlaced(int page) {
    return sizeof(T) * static_cast<std::size_t>(PoolPages::Rows(page)) >= PoolPages::boundary;
  }
  static constexpr std::align_val_t AlignmentOf(int page) {
    return IsPlaced(page) ? boundary : std::align_val_t{alignof(T)};
  }
  std::size_t StaggerOf(int page) const {
    if (!IsPlaced(page)) return 0;
    return (pageStagger + sizeof(T) * static_cast<std::size_t>(PoolPages::Start(page))) % PoolPages::boundary;
  }

  [[noreturn, gnu::cold]] void ThrowNoRow(int i) const {
    throw std::out_of_range(fmt::format("a pool of {} rows has no row {}", count, i));
  }

  static constexpr std::align_val_t boundary{std::max(PoolPages::boundary, alignof(T))};

  std::array<T*, PoolPages::mostPages> pages{};
  int numberOfPages = 0;
  // The tail page, which holds rows tailStart <= row < tailEnd at tailRows; the count lies between the two. Before the
  // first row there is none, and the next row makes page 0.
  int tailPage = -1;
  int tailStart = 0;
  int tailEnd = 0;
  T* tailRows = nullptr;
  std::size_t pageStagger = 0;
  CustomReset customReset;
  CustomAssign customAssign;
};

struct ComponentPoolProvider {
  static std::unique_ptr<IComponentPool> CreatePool(Type componentType) {
    return ComponentIdManager::GetComponentPoolType(ComponentIdManager::GetComponentId(componentType))();
  }

  template <class T>
  static void AddCustomReset() {}
};

}  // namespace Pelko::Ecs
