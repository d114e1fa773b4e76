# Scripted scenarios of the game screen.
