# Sources of framework/dialogs.
