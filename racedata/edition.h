#pragma once

namespace qarvel {

// Which program is running: qarvel (Current) or qarvel2010. Passed in at start.
enum class Edition { Current, Edition2010 };

} // namespace qarvel
