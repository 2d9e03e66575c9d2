// SDL, GL and AL live in this folder.
