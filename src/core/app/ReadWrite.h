#pragma once

// What a settings routine does with its file: read it into the program's
// state, or rewrite it from that state.
enum class ReadWrite { Read, Write };
