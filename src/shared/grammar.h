// How an output language's code is cut into statements and comments and
// its texts read back: as Pascal does, or as Basic does.
#pragma once

enum class Grammar { Pascal, Basic };
