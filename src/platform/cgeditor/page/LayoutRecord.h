#pragma once

#include "platform/base/Bytes.h"
#include "platform/cgeditor/page/Page.h"

#include <optional>

// A page as the job and host editors store it. The same page always gives the same bytes.
namespace cg {

Bytes EncodeLayout(const Page& page);

// Nothing when the record is damaged or not a layout. Values out of range are brought into it.
std::optional<Page> DecodeLayout(ByteView record);

// A duration that is safe to compute with.
double SaneDuration(double duration);

} // namespace cg
