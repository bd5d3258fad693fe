// Keeps the library non-empty; remove with the first real source file.
