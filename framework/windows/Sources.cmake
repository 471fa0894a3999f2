# Sources of framework/windows.
