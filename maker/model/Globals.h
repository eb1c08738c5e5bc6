#pragma once
namespace maker {
struct GlobalsModule
{
};
extern GlobalsModule Globals;
} // namespace maker
