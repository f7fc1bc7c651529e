#pragma once

#include <string>
#include <typeinfo>

// A class's name without its namespace, which is also the name of its template and its pool.
std::string ClassName(const std::type_info& type);
