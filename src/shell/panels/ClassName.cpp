/*
 * Demangles a type's name and cuts off everything up to the last scope separator, so
 * shell::RentPanel gives RentPanel.
 */
#include "shell/panels/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string ClassName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; on failure it returns null and the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}
