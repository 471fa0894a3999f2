# Sources of framework/resources.
