// Remove this file with the first source of this folder.
