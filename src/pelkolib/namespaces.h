#pragma once

// The library has two namespaces of one name, and within Pelko the inner one hides the outer. This lets `PelkoLib::X`
// find the members of both there. Include it wherever Pelko::PelkoLib is opened.
namespace PelkoLib {}

namespace Pelko::PelkoLib {
using namespace ::PelkoLib;
}
