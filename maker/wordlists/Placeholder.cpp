// Placeholder until the word-list sources land; delete when adding the first real file.
