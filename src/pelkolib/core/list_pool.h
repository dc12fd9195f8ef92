#pragma once

#include <utility>
#include <vector>

namespace PelkoLib {

/// Recycles the storage of lists that are needed anew every frame. The list released last is handed out first.
template <class T>
class ListPool {
 public:
  ListPool(int poolCapacity, int listCapacity) : listCapacity(listCapacity) {
    pool.reserve(static_cast<std::size_t>(poolCapacity));
  }

  std::vector<T> Get() {
    std::vector<T> list;
    if (pool.empty()) {
      list.reserve(static_cast<std::size_t>(listCapacity));
    } else {
      list = std::move(pool.back());
      pool.pop_back();
    }
    return list;
  }

  void Release(std::vector<T>&& list) {
    list.clear();
    ReleaseWithoutClear(std::move(list));
  }

  void ReleaseWithoutClear(std::vector<T>&& list) { pool.push_back(std::move(list)); }

 private:
  std::vector<std::vector<T>> pool;
  int listCapacity;
};

}  // namespace PelkoLib
