# A gift item's lock: it shows the item once its stored unlock is there.
extends Node

var won = false
var unlocks = {}
var key = "gift"

func _process(_delta):
	if won or not unlocks.get(key, false):
		return
	won = true
	get_parent().visible = true
