# The drag controller and the scripted finger: the finger presses the first character where
# it is, carries it over every trigger area for a few frames each, lets go over the last and
# starts again. The finger goes through Godot's input like a mouse, the controller picks
# what is under it from the physics space, moves it while the finger is down and drops it,
# and each physics step brings back things that fell below the room.
extends Node

var dragging = false
var character = null
var waypoints = []
var frames_per_move = 3
var step = 0
var carried = null
var down = false
var finger = Vector2()
var things = []

var main = null
var picked = 0

func setup(scene_main, d, built, draggables, drag_on):
	main = scene_main
	dragging = drag_on
	frames_per_move = int(d["framesPerMove"])
	for p in d["waypoints"]:
		waypoints.append(main.to_canvas(p))
	for node in built:
		if node.name == d["character"] and character == null:
			character = node
	things = draggables

func _process(_delta):
	if dragging and character != null and not waypoints.empty():
		play_finger()
	if down and carried != null:
		carried.global_position = finger

func play_finger():
	var cycle = waypoints.size() * frames_per_move + 2
	var at = step % cycle
	step += 1
	if at == 0:
		send_button(character.global_position, true)
	elif at == cycle - 1:
		send_button(waypoints[waypoints.size() - 1], false)
	else:
		var motion = InputEventMouseMotion.new()
		motion.position = waypoints[min((at - 1) / frames_per_move, waypoints.size() - 1)]
		motion.global_position = motion.position
		Input.parse_input_event(motion)

func send_button(at, pressed):
	var e = InputEventMouseButton.new()
	e.button_index = BUTTON_LEFT
	e.pressed = pressed
	e.position = at
	e.global_position = at
	Input.parse_input_event(e)

func _input(event):
	if event is InputEventMouseMotion:
		finger = event.position
	elif event is InputEventMouseButton:
		finger = event.position
		down = event.pressed
		if down:
			pick_up()
		else:
			drop()

func pick_up():
	var space = get_viewport().world_2d.direct_space_state
	for hit in space.intersect_point(finger, 32, [], 0x7FFFFFFF, true, true):
		var thing = hit["collider"]
		if thing is Area2D and thing.get_parent() is RigidBody2D:
			thing = thing.get_parent()
		if thing is RigidBody2D:
			carried = thing
			picked += 1
			carried.mode = RigidBody2D.MODE_KINEMATIC
			return

func drop():
	if carried == null:
		return
	carried.mode = RigidBody2D.MODE_CHARACTER
	carried.linear_velocity = Vector2()
	carried = null

func _physics_process(_delta):
	var bottom = main.CANVAS.y
	for thing in things:
		if thing == carried or not thing.is_visible_in_tree():
			continue
		if thing.global_position.y < bottom + 200:
			continue
		thing.global_position = Vector2(thing.global_position.x, bottom - 40)
		thing.linear_velocity = Vector2()
		thing.gravity_scale = 0
