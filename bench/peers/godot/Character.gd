# A character's per-frame script: it reports its place only while a debugging switch is on.
extends Node

var yes = false

func _process(_delta):
	if not yes:
		return
	print(get_parent().position)
